/*
 * Shows the fish of the collection with their counts, the number of kinds and the bonus. On
 * opening, Refresh turns the player's collection into a page of ready texts, writes the summary
 * and hands entry i to slot i. Slots are made by AddSlot when the page needs more of them and are
 * kept for later openings. BuildFishCollectionWindow prepares the frame and the sliding content
 * node, which must be set before Refresh can add rows to it.
 */
#include "presentation/screens/FishCollectionWindow.h"

#include <string>

#include "activities/minigames/FishCollectionPage.h"
#include "core/App.h"
#include "core/Player.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/minigames/FishingView.h"
#include "presentation/screens/PopupFrame.h"
#include "presentation/ui/MButton.h"
#include "presentation/ui/ScrollReseter.h"
#include "presentation/ui/UIScrollView.h"
#include "presentation/ui/UiBuilder.h"
#include "presentation/ui/UiPalette.h"
#include "presentation/windows/WindowScaleTween.h"

namespace {

using namespace ui_palette;

constexpr engine::Vec2 kWindowSize{940, 1500};
constexpr engine::Vec2 kSlotSize{860, 170};
// The step is 10 more than the height of a slot, which is the gap between two rows.
constexpr float kSlotStep = 180;
// Fish the list's window shows at once; more slide in under the finger.
constexpr int kSlotsShown = 5;
constexpr engine::Vec2 kPictureSize{220, 140};
// A fish not yet caught shows as the lagoon's dark shape of it.
constexpr engine::Color kSilhouette = engine::Color::FromRgb(0x1d3b52, 0.85f);

}  // namespace

// Writes the colours for both cases, so a slot that showed an uncaught fish can be filled again
// with a caught one.
void UIFishSlot::Set(const FishCollectionEntry& entry) {
    if (imgFish) {
        imgFish->sprite = FishingSceneView::FishArt(entry.fishName);
        // White leaves the picture's own colours as they are; the dark tint turns the same sprite
        // into a silhouette.
        imgFish->color = entry.caught ? kWhite : kSilhouette;
    }
    if (txtName) txtName->text = entry.title;
    if (txtCount) {
        txtCount->text = entry.countText;
        txtCount->color = entry.caught ? kGood : kInkSoft;
    }
}

void UIFishCollectionWindow::OnEnable() {
    UIWindow::OnEnable();
    if (btnClose) close_ = btnClose->onClick.Add([this] { OnClickClose(); });
    // The page is read on opening, as the window subscribes to no event of the collection.
    Refresh();
}

void UIFishCollectionWindow::OnDisable() {
    UIWindow::OnDisable();
    close_ = {};
}

void UIFishCollectionWindow::Refresh() {
    // Without a player there is nothing to describe, and without the content node new rows would
    // have no parent.
    if (!App::Player || !content) return;
    const FishCollectionPage page = DescribeFishCollection(App::Player->fishCollection);
    if (txtKinds) txtKinds->text = page.kindsText;
    if (txtBonus) txtBonus->text = page.bonusText;
    if (txtRule) txtRule->text = page.ruleText;
    while (slots.size() < page.fish.size()) slots.emplace_back(&AddSlot());
    // Goes over the slots and not the fish, since slots are never removed here. With 12 slots and
    // 10 fish, slots 10 and 11 are hidden.
    for (std::size_t index = 0; index < slots.size(); ++index) {
        if (!slots[index]) continue;
        const bool shown = index < page.fish.size();
        slots[index]->Owner().SetActive(shown);
        if (shown) slots[index]->Set(page.fish[index]);
    }
    // The height follows the fish shown, not the slots kept: 12 fish give 2160, against the 900
    // that the view shows at once.
    if (auto* rect = content->GetComponent<engine::RectTransform>())
        rect->sizeDelta.y = kSlotStep * static_cast<float>(page.fish.size());
}

UIFishSlot& UIFishCollectionWindow::AddSlot() {
    // The place comes from the number of slots already stored, so the caller has to append the
    // returned slot before asking for another. The fourth slot, with three stored, lands at -540.
    const float top = kSlotStep * static_cast<float>(slots.size());
    auto& row = ui::Node(*content, "Fish" + std::to_string(slots.size()),
                         ui::Pinned({0.5f, 1}, {0, -top}, kSlotSize));
    ui::Panel(row, "Background", ui::Centered(kSlotSize), kSlot, kCornerRadius);
    auto& slot = row.AddComponent<UIFishSlot>();
    // The water is 20 wider and 10 higher than the picture, which leaves a rim around it.
    auto& water = ui::Panel(row, "Water", ui::Pinned({0, 0.5f}, {20, 0}, kPictureSize + engine::Vec2{20, 10}),
                            engine::Color::FromRgb(0x9fd8ef), kCornerRadius);
    // A child of the water panel with its own colour, so the tint for an uncaught fish leaves the
    // water unchanged.
    slot.imgFish = &ui::Panel(water.Owner(), "Picture", ui::Centered(kPictureSize), kWhite);
    slot.txtName = &ui::Label(row, "Name", ui::Pinned({0, 1}, {290, -20}, {540, 64}), "", kHeadingSize, kInk,
                              engine::TextAlign::Left);
    slot.txtCount = &ui::Label(row, "Count", ui::Pinned({0, 0}, {290, 24}, {540, 56}), "", kBodySize,
                               kInkSoft, engine::TextAlign::Left);
    return slot;
}

UIFishCollectionWindow& BuildFishCollectionWindow(engine::SceneObject& windows) {
    PopupFrame frame = BuildPopupFrame(windows, "FishCollectionWindow", kWindowSize);
    auto& window = frame.root.AddComponent<UIFishCollectionWindow>();
    window.id = WindowID::FishCollection;
    window.type = WindowType::Popup;
    // A tap on the dimmed background beside it closes it.
    window.closeOnPopupBGTapped = false;
    // It takes the place of the statistics it may be opened from, so closing it goes back to the island.
    window.requiresClosed = {WindowID::Statistics};
    window.Tween = &frame.root.AddComponent<WindowScaleTween>();
    frame.title->text = "Fish collection";
    auto& body = frame.body;
    window.txtKinds = &ui::Label(body, "Kinds", ui::Pinned({0, 1}, {40, -24}, {480, 70}), "", kHeadingSize,
                                 kInk, engine::TextAlign::Left);
    window.txtBonus = &ui::Label(body, "Bonus", ui::Pinned({1, 1}, {-40, -24}, {380, 70}), "", kHeadingSize,
                                 kGood, engine::TextAlign::Right);
    auto& rule =
        ui::Label(body, "Rule", ui::Pinned({0.5f, 1}, {0, -96}, {860, 90}), "", kCaptionSize, kInkSoft);
    rule.wrap = true;
    window.txtRule = &rule;
    // The view keeps the height of five rows, 900, while the content inside it takes a new height
    // in Refresh.
    auto& view =
        ui::Node(body, "Fishes", ui::Pinned({0.5f, 1}, {0, -196}, {kSlotSize.x, kSlotStep * kSlotsShown}));
    auto& content =
        ui::Node(view, "Content", ui::Pinned({0.5f, 1}, {}, {kSlotSize.x, kSlotStep * kSlotsShown}));
    auto& scroll = view.AddComponent<UIScrollView>();
    // The node that scrolls is the one Refresh fills and resizes, so this and window.content must
    // name the same node.
    scroll.content = content.GetComponent<engine::RectTransform>();
    view.AddComponent<ScrollReseter>();
    window.content = &content;
    window.btnClose =
        &ui::Button(body, "Close", ui::Pinned({0.5f, 0}, {0, 20}, {400, 128}), ButtonType::Blue, "Close");
    return window;
}
