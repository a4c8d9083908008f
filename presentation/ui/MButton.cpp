/*
 * Combines three conditions for a button: what its owner asked for, whether a video is ready if it
 * shows the ad icon, and whether its canvas group lets input through. SetInteractable() works out
 * the first two and picks the style, while TakesFingers() adds the third at the moment of touch.
 * The owner's wish is stored apart from the result, so the button can be worked out again when the
 * ad status changes or it is enabled.
 */
#include "presentation/ui/MButton.h"

#include "core/App.h"
#include "core/Events.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/ui/TouchAnimation.h"
#include "presentation/ui/UIScrollView.h"
#include "services/ads/AdWrapper.h"

namespace {

bool VideoReady() {
    // A check set on MButton takes the place of the ad service's answer.
    if (MButton::IsVideoReady) return MButton::IsVideoReady();
    return AdWrapper::IsAdReady();
}

}  // namespace

void MButton::Awake() {
    auto* touch = GetComponent<TouchAnimation>();
    if (!touch) touch = &Owner().AddComponent<TouchAnimation>();
    touch->isInteractable = [this] { return TakesFingers(); };
    adStatus_ = Events::OnAdStatusChanged.Add([this] {
        // Passes the owner's wish, not the current result; otherwise a button disabled for want of
        // a video would stay so once one is ready.
        if (showAdIcon) SetInteractable(userInteractableValue_);
    });
    ApplyStyle();
}

void MButton::OnEnable() {
    SetInteractable(userInteractableValue_);
}

void MButton::SetInteractable(bool interactable) {
    userInteractableValue_ = interactable;
    interactable_ = interactable;
    if (showAdIcon) {
        const bool ready = VideoReady();
        if (objContent) objContent->SetActive(ready);
        if (objLoading) objLoading->SetActive(!ready);
        interactable_ = ready && interactable;
    }
    state_ = interactable_ ? ButtonState::Normal : ButtonState::Disabled;
    ApplyStyle();
}

void MButton::Set(std::string_view text) {
    // Kept without the icon, and kept even when there is no label to show it.
    value_ = std::string(text);
    if (!txtValue) return;
    txtValue->text = showAdIcon ? std::string(AD_ICON) + " " + value_ : value_;
}

void MButton::OnClick() {
    if (App::Audio) App::Audio->Play("buttonClick");
    onClick.Raise();
}

bool MButton::TakesFingers() const {
    return interactable_ && engine::CanvasGroup::IsInteractable(Owner());
}

void MButton::ApplyStyle() {
    const MButtonStateStyleConfig* styleCfg = MButtonTypeConfig::Get(type);
    if (!styleCfg) return;
    const MButtonStateStyle& style = styleCfg->Get(state_);
    if (imgBG) imgBG->color = style.spriteColor;
    if (txtValue) txtValue->color = style.textColor;
}

void MButton::OnPointerDown(const engine::PointerEvent&) {
    if (!TakesFingers()) return;
    state_ = ButtonState::Pressed;
    ApplyStyle();
}

void MButton::OnPointerUp(const engine::PointerEvent&) {
    // A button disabled while held down keeps its disabled look when the finger lifts.
    if (!TakesFingers()) return;
    state_ = ButtonState::Normal;
    ApplyStyle();
}

void MButton::OnPointerClick(const engine::PointerEvent& event) {
    // A finger that is dragging a scroll view does not click the button it is released on.
    if (TakesFingers() && !UIScrollView::AnyDrags(event.fingerId)) OnClick();
}
