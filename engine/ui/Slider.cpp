/*
 * Keeps a value from 0 to 1 in step with a fill, a handle and the one finger that holds the
 * slider. A press claims the finger, Update follows it, and its release or loss frees the slider
 * again. Finger positions go through FollowTo to SetValue, which clamps, places the parts and
 * raises the signal.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::Awake() {
    Place();
}

bool Slider::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::IsInteractable(Owner());
}

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    // Compared after clamping, so SetValue(1.5) on a slider already at 1 raises nothing.
    if (value_ != before) onValueChanged.Raise(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    // NaN stands at the left end.
    value_ = value > 0 ? std::min(value, 1.f) : 0.f;
    Place();
}

void Slider::Place() {
    if (fill) {
        // Anchors carry the value, so 0.3 covers 30% of the parent at whatever width it has.
        fill->anchorMin = {0, 0};
        fill->anchorMax = {value_, 1};
        fill->sizeDelta = {0, 0};
        fill->SetAnchoredPosition({0, 0});
    }
    if (handle) {
        handle->anchorMin = {value_, 0.5f};
        handle->anchorMax = {value_, 0.5f};
        handle->SetAnchoredPosition({0, 0});
    }
}

void Slider::FollowTo(float screenX) {
    const Rect track = RectTransform::PlacementOf(Owner()).rect;
    if (track.width <= 0) return;
    // A track at x = 100 and 400 wide turns a finger at 200 into 0.25.
    SetValue((screenX - track.x) / track.width);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    if (!IsInteractable() || IsDragging()) return;
    finger_ = event.fingerId;
    FollowTo(event.screenPosition.x);
}

void Slider::OnPointerUp(const PointerEvent& event) {
    if (event.fingerId != finger_) return;
    FollowTo(event.screenPosition.x);
    finger_ = -1;
}

void Slider::Update() {
    if (!IsDragging()) return;
    const auto& fingers = Input::Fingers();
    const auto held = std::find_if(fingers.begin(), fingers.end(),
                                   [this](const Finger& finger) { return finger.id == finger_; });
    // A lost finger ends the drag and leaves the value where it was.
    if (held == fingers.end() || !held->isDown || !IsInteractable()) {
        finger_ = -1;
        return;
    }
    FollowTo(held->screenPosition.x);
}

void Slider::OnDisable() {
    finger_ = -1;
}

}  // namespace engine
