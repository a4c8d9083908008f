/*
 * Runs the boat that offers double profits, driven by events. Loading a level hides it, and the
 * end of the level's animation makes it arrive after a short delay; a change of the boost goes
 * through the same arrival step, which also decides whether it pulses. A tick each second renews
 * the countdown. The component sits on a root that stays active while the boat below it is
 * switched on and off, so it can go on listening while the boat is hidden.
 */
#include "presentation/screens/DoubleProfitsBoat.h"

#include "core/App.h"
#include "core/Events.h"
#include "core/IntExtensions.h"
#include "core/Player.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/ui/UiBuilder.h"
#include "presentation/ui/UiPalette.h"
#include "presentation/windows/WindowManager.h"

namespace {

constexpr engine::Vec2 kSize{240, 260};
// Where the boat waits off screen before it sails in.
constexpr engine::Vec3 kOffShore{-360, 0, 0};

// No player counts as no boost, so the code that reads SecondsLeft after this check has a player
// to ask.
bool BoostActive() {
    return App::Player && App::Player->doubleProfits.IsActive();
}

}  // namespace

void DoubleProfitsAdComponent::OnEnable() {
    everySecond_ = Events::OnEverySecond.Add([this] { RefreshCountdown(); });
    boostChanged_ = Events::OnDoubleProfitsChanged.Add([this] { Arrive(); });
    levelLoaded_ = Events::OnLevelLoaded.Add([this] { Hide(); });
    introComplete_ = Events::OnLevelAnimationComplete.Add(
        [this] { engine::tween::DelayedCall(kArrivalDelaySeconds, [this] { Arrive(); }).SetLink(Owner()); });
    RefreshCountdown();
}

void DoubleProfitsAdComponent::OnDisable() {
    everySecond_ = {};
    boostChanged_ = {};
    levelLoaded_ = {};
    introComplete_ = {};
    StopPulse();
}

// The hit area belongs to the root and remains when the boat is hidden, hence the check that the
// boat is showing.
void DoubleProfitsAdComponent::OnPointerClick(const engine::PointerEvent&) {
    if (boat && boat->ActiveSelf() && App::Windows) App::Windows->Open(WindowID::DoubleProfits);
}

void DoubleProfitsAdComponent::StopPulse() {
    if (!pulse_.IsActive()) return;
    pulse_.Kill();
    // A pulse can be killed in mid-swing, so the scale is put back to normal here.
    if (boat) boat->GetTransform().localScale = {1, 1, 1};
}

void DoubleProfitsAdComponent::Hide() {
    StopPulse();
    if (boat) boat->SetActive(false);
    if (objCountdown) objCountdown->SetActive(false);
}

void DoubleProfitsAdComponent::Arrive() {
    if (!boat) return;
    engine::Transform& transform = boat->GetTransform();
    // Only a hidden boat sails in; one already in view stays put. It starts 360 to the left, more
    // than its width of 240 and its margin of 20 together.
    if (!boat->ActiveSelf()) {
        boat->SetActive(true);
        transform.localPosition = kOffShore;
        engine::tween::LocalMove(transform, {0, 0, 0}, kArrivalSeconds).SetEase(engine::Ease::OutCubic);
    }
    // Comes after the boat is switched on, because the countdown is shown only with a visible
    // boat.
    RefreshCountdown();
    const bool wantsAttention = !BoostActive();
    // Nothing to do when the pulse already matches: restarting it on each call would make it jerk.
    if (wantsAttention == pulse_.IsActive()) return;
    // Without a display the pulse shows nothing.
    if (wantsAttention && engine::Application::HasDisplay())
        pulse_ = engine::tween::PunchScale(transform, {0.1f, 0.1f, 0}, 3, 5, 1).SetLoops(-1);
    else
        StopPulse();
}

void DoubleProfitsAdComponent::RefreshCountdown() {
    if (!txtCountdown || !objCountdown) return;
    const bool shown = BoostActive() && boat && boat->ActiveSelf();
    objCountdown->SetActive(shown);
    if (shown) txtCountdown->text = IntExtensions::Time(App::Player->doubleProfits.SecondsLeft());
}

DoubleProfitsAdComponent& BuildDoubleProfitsBoat(engine::SceneObject& hud) {
    using namespace ui_palette;
    auto& root = ui::Node(hud, "DoubleProfitsBoat", ui::Pinned({0, 0}, {20, 260}, kSize));
    // Switched off during assembly so that OnEnable runs at the end, when the component's
    // references are set.
    root.SetActive(false);
    // The whole rectangle takes the tap, not only the painted parts.
    auto& hitArea = root.AddComponent<engine::Image>();
    hitArea.color = engine::Color::FromRgb(0x000000, 0);
    auto& boat = ui::Node(root, "Boat", ui::Centered(kSize));
    auto& art = boat.AddComponent<engine::Image>();
    art.sprite = "overlays/double_profits_boat";
    // Leaves the tap to the invisible image on the root.
    art.raycastTarget = false;
    // The offer is written on the sail.
    ui::Label(boat, "Offer", ui::Pinned({0.5f, 0}, {0, 101}, {130, 110}), "<b>x2</b>", kHeadingSize, kGood);
    auto& countdown = ui::Panel(boat, "Countdown", ui::Pinned({0.5f, 0}, {0, -20}, {240, 56}),
                                engine::Color::FromRgb(0x0b2238, 0.85f), 28);
    auto& text = ui::Label(countdown.Owner(), "Text", ui::Centered({230, 56}), "", kCaptionSize, kCoin);
    auto& component = root.AddComponent<DoubleProfitsAdComponent>();
    component.boat = &boat;
    component.objCountdown = &countdown.Owner();
    component.txtCountdown = &text;
    root.SetActive(true);
    return component;
}
