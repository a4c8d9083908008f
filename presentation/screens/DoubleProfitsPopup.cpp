/*
 * Shows the running profit boost and lets the player extend it with a video.
 * BuildDoubleProfitsPopup makes the node tree and stores the parts that change later in the
 * popup's public fields. While enabled, the popup listens to the boost's change event and to its
 * two buttons. A change leads to Refresh, which rewrites the captions, markers and bar, while
 * LateUpdate keeps the time left current. The boost is looked up through App::Player at the moment
 * of use, so no pointer to it is kept.
 */
#include "presentation/screens/DoubleProfitsPopup.h"

#include <algorithm>

#include "core/App.h"
#include "core/Events.h"
#include "core/IntExtensions.h"
#include "core/Player.h"
#include "engine/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/screens/PopupFrame.h"
#include "presentation/ui/MButton.h"
#include "presentation/ui/UiBuilder.h"
#include "presentation/ui/UiPalette.h"
#include "presentation/windows/WindowScaleTween.h"

namespace {

constexpr engine::Vec2 kBarSize{760, 64};
constexpr float kBarDelaySeconds = 0.25f;
constexpr float kBarSeconds = 0.5f;

// Gives null while there is no player, so callers test the result before using it.
DoubleProfits* Boost() {
    return App::Player ? &App::Player->doubleProfits : nullptr;
}

}  // namespace

void DoubleProfitsPopup::OnEnable() {
    UIWindow::OnEnable();
    // Empties the bar so that the Refresh at the end of this method grows it from zero on opening,
    // not from the width it had last time.
    if (barFill) barFill->GetTransform().localScale = {0, 1, 1};
    changed_ = Events::OnDoubleProfitsChanged.Add([this] {
        // The shake belongs to the change event; the direct Refresh on opening leaves the content
        // still.
        if (content) engine::tween::ShakeRotation(content->GetTransform(), 0.5f, 5, 20, 90);
        Refresh();
    });
    if (btnVideo)
        video_ = btnVideo->onClick.Add([] {
            if (DoubleProfits* boost = Boost()) boost->WatchAd();
        });
    if (btnClose) close_ = btnClose->onClick.Add([this] { OnClickClose(); });
    Refresh();
}

void DoubleProfitsPopup::OnDisable() {
    UIWindow::OnDisable();
    // Replacing the subscriptions lets go of the callbacks, two of which capture this. OnEnable
    // makes new ones on the next opening.
    changed_ = {};
    video_ = {};
    close_ = {};
}

// The time left falls without a change event, so its text is written here. The bar is not touched:
// it gets a new target only in Refresh.
void DoubleProfitsPopup::LateUpdate() {
    if (DoubleProfits* boost = Boost(); boost && txtTimeLeft)
        txtTimeLeft->text = IntExtensions::Time(boost->SecondsLeft());
}

void DoubleProfitsPopup::Refresh() {
    DoubleProfits* boost = Boost();
    if (!boost) return;
    const bool full = boost->IsOnMaxLevel();
    if (btnVideo) {
        btnVideo->Set(boost->level == 0 ? "Deal!" : "Extend!");
        btnVideo->SetInteractable(!full);
    }
    // On the top level there is no next level to ask for, so the third level's length stands in.
    // At level 0 this asks for level 1.
    const int nextSeconds =
        full ? DoubleProfits::LEVEL_THREE_SECONDS : DoubleProfits::SecondsForLevel(boost->level + 1);
    // Integer division drops a part hour: 5400 seconds would read "FOR 1H".
    if (txtHours) txtHours->text = "FOR " + std::to_string(nextSeconds / 3600) + "H";
    if (objFullStack) objFullStack->SetActive(full);
    // MAX_LEVEL is used as the bound of stackMarkers, which has three places, so raising it means
    // enlarging that array too.
    for (int i = 0; i < DoubleProfits::MAX_LEVEL; ++i)
        if (stackMarkers[i]) {
            auto* marker = stackMarkers[i]->GetComponent<engine::Image>();
            // Marker i is lit once the level has passed i: level 2 lights markers 0 and 1 and
            // leaves marker 2 dark.
            if (marker) marker->color = boost->level > i ? ui_palette::kCoin : ui_palette::kSlot;
        }
    if (barFill) {
        engine::Transform& bar = barFill->GetTransform();
        // The cast makes this a float division, and the clamp keeps the fill inside its track.
        // Half of LEVEL_THREE_SECONDS gives 0.5; anything above the whole gives 1.
        const float target = std::clamp(
            static_cast<float>(boost->SecondsLeft()) / DoubleProfits::LEVEL_THREE_SECONDS, 0.f, 1.f);
        // Delay and run take 0.75 seconds together, so a second change can arrive while the bar
        // still moves. Without this, two tweens would write the same scale.
        engine::tween::KillTweensOf(bar);
        // Both lambdas hold the fill's transform by reference, which is why the tween is linked to
        // the fill node below.
        engine::tween::To([&bar] { return bar.localScale.x; },
                          [&bar](float x) {
                              bar.localScale = {x, 1, 1};
                          },
                          target, kBarSeconds)
            .SetEase(engine::Ease::OutQuad)
            .SetDelay(kBarDelaySeconds)
            .SetLink(*barFill);
        if (engine::Transform* track = bar.Parent()) {
            // Ends an earlier punch first, so that two of them do not work on the track's scale at
            // once.
            engine::tween::KillTweensOf(*track, true);
            engine::tween::PunchScale(*track, {0.1f, 0.1f, 0}, kBarSeconds, 10, 1).SetDelay(kBarDelaySeconds);
        }
    }
}

DoubleProfitsPopup& BuildDoubleProfitsPopup(engine::SceneObject& windows) {
    using namespace ui_palette;
    PopupFrame frame = BuildPopupFrame(windows, "DoubleProfitsPopup", {900, 1090});
    auto& popup = frame.root.AddComponent<DoubleProfitsPopup>();
    popup.id = WindowID::DoubleProfits;
    popup.type = WindowType::Popup;
    // A tap on the dimmed background beside it closes it.
    popup.closeOnPopupBGTapped = false;
    popup.Tween = &frame.root.AddComponent<WindowScaleTween>();
    frame.title->text = "Double Profits";
    auto& content = ui::Stretch(frame.body, "Content");
    popup.content = &content;
    auto& offer = ui::Label(content, "Offer", ui::Pinned({0.5f, 1}, {0, -30}, {800, 120}),
                            "Every building makes <b>twice</b> the <sprite=0>", kBodySize, kInk);
    offer.wrap = true;
    popup.txtHours =
        &ui::Label(content, "Hours", ui::Pinned({0.5f, 1}, {0, -160}, {800, 100}), "", kTitleSize, kGood);
    for (int i = 0; i < DoubleProfits::MAX_LEVEL; ++i) {
        // The offset (i - 1) * 140 puts the three markers at -140, 0 and 140, a row centred in the
        // content.
        auto& marker = ui::Panel(content, "Video" + std::to_string(i + 1),
                                 ui::Pinned({0.5f, 1}, {(i - 1) * 140.f, -290}, {110, 110}), kSlot, 55);
        ui::Label(marker.Owner(), "Icon", ui::Centered({110, 110}), "<sprite=3>", kHeadingSize, kInk);
        popup.stackMarkers[i] = &marker.Owner();
    }
    auto& track = ui::Panel(content, "Bar", ui::Pinned({0.5f, 1}, {0, -440}, kBarSize), kSlot, 32);
    // The fill has the full size of the track and sits at its left middle, so its x scale is
    // directly the share of the bar covered.
    auto& fill = ui::Node(track.Owner(), "Fill", ui::Pinned({0, 0.5f}, {0, 0}, kBarSize));
    auto& fillImage = fill.AddComponent<engine::Image>();
    fillImage.color = kGreen;
    fillImage.cornerRadius = 32;
    fillImage.raycastTarget = false;
    popup.barFill = &fill;
    // The label hangs on the track and not on the fill, whose scaling would squeeze the text.
    popup.txtTimeLeft = &ui::Label(track.Owner(), "TimeLeft", ui::Centered(kBarSize), "", kCaptionSize, kInk);
    auto& full = ui::Label(content, "FullStack", ui::Pinned({0.5f, 1}, {0, -530}, {800, 70}),
                           "All three videos watched: come back later to extend", kCaptionSize, kInkSoft);
    // Keeps the label's node rather than the text, because Refresh switches the whole node on and
    // off.
    popup.objFullStack = &full.Owner();
    popup.btnVideo = &ui::Button(content, "Video", ui::Pinned({0.5f, 0}, {0, 170}, {640, 140}),
                                 ButtonType::Purple, "", true);
    // Outside the content, which shakes when the boost changes.
    popup.btnClose = &ui::Button(frame.body, "Close", ui::Pinned({0.5f, 0}, {0, 20}, {400, 128}),
                                 ButtonType::Blue, "Close");
    return popup;
}
