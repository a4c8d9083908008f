#include "presentation/windows/WindowScaleTween.h"

#include "engine/Transform.h"
#include "engine/tween/Tweens.h"

engine::Sequence WindowScaleTween::GetInSequence() {
    Transform().localScale = {0, 0, 0};
    engine::tween::KillTweensOf(Transform());
    engine::Sequence sequence = engine::Sequence::Create();
    sequence.Append(engine::tween::Scale(Transform(), 1.0f, durationIn).SetEase(easeIn));
    return sequence;
}

engine::Sequence WindowScaleTween::GetOutSequence() {
    engine::tween::KillTweensOf(Transform());
    engine::Sequence sequence = engine::Sequence::Create();
    sequence.Append(engine::tween::Scale(Transform(), 0.0f, durationOut).SetEase(easeOut));
    return sequence;
}
