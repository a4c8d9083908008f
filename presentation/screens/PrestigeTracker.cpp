/*
 * Keeps the main screen's prestige panel in step with the player's points and level. Item changes
 * and level loads only set a dirty flag, which LateUpdate turns into one Refresh, while a prestige
 * upgrade refreshes at once. Refresh writes the texts, slides the bar and starts or stops the
 * button's pulse. BuildPrestigeTracker assembles the panel while it is inactive, because OnEnable
 * needs the button already in place.
 */
#include "presentation/screens/PrestigeTracker.h"

#include <algorithm>

#include "core/App.h"
#include "core/Events.h"
#include "core/NumberUtils.h"
#include "core/Player.h"
#include "economy/prestige/PrestigeConfig.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/ui/MButton.h"
#include "presentation/ui/UiBuilder.h"
#include "presentation/ui/UiPalette.h"
#include "presentation/windows/WindowManager.h"

namespace {
// Wide enough for the longest island title ("Volcano Crown - Last island") beside the button, and clear of
// the offline storage chest on its right.
constexpr engine::Vec2 kSize{680, 200};
constexpr engine::Vec2 kBarSize{400, 40};
}  // namespace

void UIPrestigeTracker::OnEnable() {
    // Subscribed ahead of the display check, so the button opens the window even without a
    // display.
    if (btnPrestige)
        open_ = btnPrestige->onClick.Add([] {
            if (App::Windows) App::Windows->Open(WindowID::Prestige);
        });
    // Without a display the labels and the bar show nothing: the tracker doesn't follow the points.
    if (!engine::Application::HasDisplay()) return;
    itemChanged_ = Events::OnItemChanged.Add([this](uint64_t id) { OnItemChanged(id); });
    prestigeUpgraded_ = Events::OnPrestigeUpgraded.Add([this] { Refresh(); });
    levelLoaded_ = Events::OnLevelLoaded.Add([this] { dirty_ = true; });
    // The interface is built before the player is read: the first frame with a player draws the tracker.
    dirty_ = true;
}

void UIPrestigeTracker::OnDisable() {
    // Replacing a subscription with an empty one ends it, so no event reaches the tracker while it
    // is disabled.
    itemChanged_ = {};
    prestigeUpgraded_ = {};
    levelLoaded_ = {};
    open_ = {};
    SetPulsing(false);
}

std::string IslandLevelText(Prestige& prestige) {
    const std::string island = prestige.GetCurrentIslandName();
    if (!prestige.IsOnLastIsland()) return island + " - Lvl " + std::to_string(prestige.level);
    // With 5 island names, level 5 is the first stay on the last island and gives 0 rebuilds,
    // while level 7 gives 2.
    const int rebuilds = prestige.level - static_cast<int>(prestige.Config()->islandNames.size());
    return island + (rebuilds > 0 ? " - Rebuilt x" + std::to_string(rebuilds) : " - Last island");
}

void UIPrestigeTracker::OnItemChanged(uint64_t id) {
    if (!App::Player) return;
    const PrestigeConfig* config = App::Player->prestige.Config();
    // The prestige record may hear the same change after this tracker: draw once the frame's changes are in.
    if (config && config->item.id == id) dirty_ = true;
}

void UIPrestigeTracker::LateUpdate() {
    if (!engine::Application::HasDisplay()) return MonoBase::LateUpdate();
    // The flag stays set until there is a player; after that, many item changes in one frame cost
    // a single redraw.
    if (!dirty_ || !App::Player) return;
    dirty_ = false;
    Refresh();
}

void UIPrestigeTracker::Refresh() {
    if (!App::Player) return;
    Prestige& prestige = App::Player->prestige;
    if (txtLevel) txtLevel->text = IslandLevelText(prestige);
    if (txtPoints)
        txtPoints->text = NumberUtils::ToPrice(prestige.GetCurrentPoints()) + " / " +
                          NumberUtils::ToPrice(prestige.GetRequiredPoints());
    // Points beyond the requirement must not push the fill past its track: 1.3 is drawn as 1.
    const float progress = std::clamp(prestige.Percentage(), 0.f, 1.f);
    if (barFill) {
        engine::Transform& bar = barFill->GetTransform();
        // The earlier slide is stopped first, or two tweens would write the same scale. The new
        // one starts from the scale shown now, so the bar moves on without a jump.
        engine::tween::KillTweensOf(bar);
        engine::tween::To([&bar] { return bar.localScale.x; },
                          [&bar](float x) {
                              bar.localScale = {x, 1, 1};
                          },
                          progress, 0.5f)
            .SetEase(engine::Ease::OutQuint)
            .SetLink(*barFill);
    }
    const bool ready = prestige.AreCriteriaMet();
    if (objReady) objReady->SetActive(ready);
    SetPulsing(ready);
}

void UIPrestigeTracker::SetPulsing(bool pulsing) {
    // Refresh calls this on every redraw; leaving when nothing changes keeps a running pulse from
    // starting over.
    if (pulsing == pulse_.IsActive()) return;
    if (!pulsing) {
        // A pulse loops for ever, so it is stopped where it stands and the scale put back.
        pulse_.Kill();
        if (btnPrestige) btnPrestige->Owner().GetTransform().localScale = {1, 1, 1};
        return;
    }
    // Without a display the pulse shows nothing.
    if (!btnPrestige || !engine::Application::HasDisplay()) return;
    pulse_ = engine::tween::PunchScale(btnPrestige->Owner().GetTransform(), {0.1f, 0.1f, 0}, 0.8f, 5, 1)
                 .SetLoops(-1, engine::LoopType::Yoyo);
}

UIPrestigeTracker& BuildPrestigeTracker(engine::SceneObject& hud) {
    using namespace ui_palette;
    auto& panel = ui::Panel(hud, "PrestigeTracker", ui::Pinned({0, 1}, {20, -270}, kSize),
                            engine::Color::FromRgb(0x0b2238, 0.85f), kCornerRadius);
    // Adding the component to an active panel would run OnEnable before btnPrestige is set, and
    // the button would stay without its handler.
    panel.Owner().SetActive(false);
    auto& tracker = panel.Owner().AddComponent<UIPrestigeTracker>();
    tracker.txtLevel = &ui::Label(panel.Owner(), "Level", ui::Pinned({0, 1}, {24, -12}, {480, 60}), "",
                                  kCaptionSize, kWhite, engine::TextAlign::Left);
    auto& track = ui::Panel(panel.Owner(), "Bar", ui::Pinned({0, 1}, {24, -84}, kBarSize), kTopBar, 20);
    // Pinned at the track's left middle and as large as the track, so scaling along x grows it
    // from the left: a scale of 0.25 shows 100 of the 400.
    auto& fill = ui::Node(track.Owner(), "Fill", ui::Pinned({0, 0.5f}, {0, 0}, kBarSize));
    auto& fillImage = fill.AddComponent<engine::Image>();
    fillImage.color = kCoin;
    fillImage.cornerRadius = 20;
    fillImage.raycastTarget = false;
    // Starts empty, so the first Refresh slides it up from zero.
    fill.GetTransform().localScale = {0, 1, 1};
    tracker.barFill = &fill;
    tracker.txtPoints = &ui::Label(panel.Owner(), "Points", ui::Pinned({0, 0}, {24, 14}, {420, 56}), "",
                                   kCaptionSize, kCoin, engine::TextAlign::Left);
    auto& ready = ui::Panel(panel.Owner(), "Ready", ui::Pinned({1, 1}, {-10, 10}, {150, 150}),
                            engine::Color::FromRgb(0xffd60a, 0.6f), 75);
    // The highlight overlaps the button's area, so it must not catch the taps meant for it.
    ready.raycastTarget = false;
    tracker.objReady = &ready.Owner();
    tracker.btnPrestige = &ui::Button(panel.Owner(), "Open", ui::Pinned({1, 0.5f}, {-20, 0}, {140, 140}),
                                      ButtonType::Purple, "<sprite=0>");
    panel.Owner().SetActive(true);
    return tracker;
}
