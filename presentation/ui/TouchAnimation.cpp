/*
 * Turns pointer events into scale tweens on one transform, provided the element listens at that
 * moment. Each animation first kills what is running there, so a press, a release and a click can
 * follow each other at any speed.
 */
#include "presentation/ui/TouchAnimation.h"

#include "engine/Transform.h"
#include "engine/tween/Tweens.h"

namespace {

void ScaleTo(engine::Transform& transform, float scale) {
    // Otherwise a release during the press tween would leave two tweens writing the same scale.
    engine::tween::KillTweensOf(transform);
    engine::tween::Scale(transform, scale, TouchAnimation::kScaleSeconds).SetEase(engine::Ease::OutBack);
}

}  // namespace

engine::Transform& TouchAnimation::Target() const {
    return target ? target->GetTransform() : Transform();
}

void TouchAnimation::PlayPress() {
    ScaleTo(Target(), kPressedScale);
}

void TouchAnimation::PlayRelease() {
    ScaleTo(Target(), 1);
}

void TouchAnimation::PlayClick() {
    engine::Transform& transform = Target();
    engine::tween::KillTweensOf(transform);
    // A killed press or release may leave the scale anywhere on its way, so the punch starts from
    // a known 1.
    transform.localScale = {1, 1, 1};
    engine::tween::PunchScale(transform, {kPunch, kPunch, kPunch}, kPunchSeconds, kPunchVibrato,
                              kPunchElasticity)
        .SetEase(engine::Ease::OutQuad);
}

void TouchAnimation::OnPointerDown(const engine::PointerEvent&) {
    if (Listens()) PlayPress();
}

void TouchAnimation::OnPointerUp(const engine::PointerEvent&) {
    if (Listens()) PlayRelease();
}

void TouchAnimation::OnPointerClick(const engine::PointerEvent&) {
    if (Listens()) PlayClick();
}
