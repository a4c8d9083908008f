/*
 * Runs one menu button: its pop-in, its highlight and its reaction to fingers. Awake records the
 * resting pose, and each OnEnable replays the pop-in from it and subscribes to the window events
 * that drive the highlight. Presses scale the icon while clicks punch the button itself, so the
 * two work on different transforms.
 */
#include "presentation/ui/UIMainMenuButton.h"

#include "core/App.h"
#include "core/Events.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/windows/WindowManager.h"

namespace {
// How far the icon hops up when the button pops in.
constexpr float kIconHop = 20;
}  // namespace

void UIMainMenuButton::Awake() {
    if (iconT) cachedIconPos_ = iconT->GetTransform().localPosition;
    // Must be read before OnEnable, whose pop-in sets the scale to 0; read later, the button would
    // grow back to nothing.
    cachedScale_ = Transform().localScale.x;
}

void UIMainMenuButton::OnEnable() {
    windowOpened_ = Events::OnWindowOpen.Add([this](WindowID id) {
        // A widget (a counter, a map button) covers no window: the lit button stays with the one on screen.
        const UIWindow* opened = App::Windows ? App::Windows->Get(id) : nullptr;
        if (opened && opened->type == WindowType::Widget) return;
        // Another window opening puts this button out, its own lights it.
        SetHighlight(id == windowID);
    });
    // The closed window's id is ignored: what counts is whether this button's own window is still
    // open.
    windowClosed_ = Events::OnWindowClosed.Add(
        [this](WindowID) { SetHighlight(App::Windows && App::Windows->IsOpened(windowID)); });
    PlayPopIn();
}

void UIMainMenuButton::OnDisable() {
    windowOpened_ = {};
    windowClosed_ = {};
}

void UIMainMenuButton::PlayPopIn() {
    engine::tween::KillTweensOf(Transform());
    Transform().localScale = {0, 0, 1};
    engine::tween::Scale(Transform(), cachedScale_, 0.3f).SetEase(enScaleUp);
    if (!iconT) return;
    engine::Transform& icon = iconT->GetTransform();
    engine::tween::KillTweensOf(icon);
    icon.localPosition = cachedIconPos_;
    // With the default delays the hop runs from 0.15 to 0.35 s, the shake from 0.3 to 0.7 s and
    // the way back from 0.5 to 0.7 s. Both moves write the icon's position, so the hop has to end
    // before the return starts.
    engine::tween::LocalMove(icon, cachedIconPos_ + engine::Vec3{0, kIconHop, 0}, 0.2f)
        .SetDelay(dMovUp)
        .SetEase(enMovUp);
    engine::tween::ShakeRotation(icon, 0.4f, dPow, dVib2, dVib).SetDelay(dShake).SetEase(enShake);
    engine::tween::LocalMove(icon, cachedIconPos_, 0.2f).SetDelay(dMoveDwon).SetEase(enMoveDwon);
}

void UIMainMenuButton::SetHighlight(bool active) {
    active_ = active;
    if (objHover) objHover->SetActive(active);
}

// Does not look at interactable itself; OnPointerClick does that before calling it.
void UIMainMenuButton::OnClick() {
    if (openWindow && App::Windows) App::Windows->Toggle(windowID);
    if (App::Audio) App::Audio->Play("buttonClick");
    onClick.Raise();
}

void UIMainMenuButton::OnPointerDown(const engine::PointerEvent&) {
    if (!interactable || !iconT) return;
    engine::tween::Scale(iconT->GetTransform(), 1.2f, 0.2f).SetEase(engine::Ease::OutBack);
}

void UIMainMenuButton::OnPointerUp(const engine::PointerEvent&) {
    if (!interactable || !iconT) return;
    engine::tween::Scale(iconT->GetTransform(), 1, 0.2f).SetEase(engine::Ease::OutBack);
}

void UIMainMenuButton::OnPointerClick(const engine::PointerEvent&) {
    if (!interactable || !engine::CanvasGroup::IsInteractable(Owner())) return;
    engine::tween::KillTweensOf(Transform());
    // A click during the pop-in has just killed its scale tween, so the scale is set by hand
    // instead of staying part-way.
    Transform().localScale = {1, 1, 1};
    engine::tween::PunchScale(Transform(), {0.2f, 0.2f, 0.2f}, 0.4f);
    OnClick();
}
