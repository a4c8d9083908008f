/*
 * Builds the opening and closing animation of a window in two variants, chosen anew at each build
 * by the reduced motion setting: a change of scale, or a fade at constant size. Both first stop
 * what still drives the scale and the alpha, then set the property the other variant may have left
 * at zero.
 */
#include "presentation/windows/WindowScaleTween.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "presentation/ui/Accessibility.h"

namespace {

// With reduced motion the window keeps its size and only fades, in the same time; else it is fully opaque.
engine::Tween Fade(engine::CanvasGroup* group, float from, float to, float seconds) {
    // Without a canvas group an empty delay of the same length stands in, so the sequence still
    // completes after the usual time.
    if (!group) return engine::tween::DelayedCall(seconds, [] {});
    group->alpha = from;
    return engine::tween::Fade(*group, to, seconds);
}

engine::CanvasGroup* StopFading(engine::SceneObject& window) {
    auto* group = window.GetComponent<engine::CanvasGroup>();
    if (group) engine::tween::KillTweensOf(*group);
    return group;
}

}  // namespace

engine::Sequence WindowScaleTween::GetInSequence() {
    engine::tween::KillTweensOf(Transform());
    engine::CanvasGroup* group = StopFading(Owner());
    engine::Sequence sequence = engine::Sequence::Create();
    if (accessibility::ReducedMotion()) {
        // An earlier shrinking close leaves the scale at 0, and a fade alone would then show
        // nothing.
        Transform().localScale = {1, 1, 1};
        sequence.Append(Fade(group, 0, 1, durationIn));
        return sequence;
    }
    if (group) group->alpha = 1;
    Transform().localScale = {0, 0, 0};
    sequence.Append(engine::tween::Scale(Transform(), 1.0f, durationIn).SetEase(easeIn));
    return sequence;
}

engine::Sequence WindowScaleTween::GetOutSequence() {
    engine::tween::KillTweensOf(Transform());
    engine::CanvasGroup* group = StopFading(Owner());
    engine::Sequence sequence = engine::Sequence::Create();
    if (accessibility::ReducedMotion()) {
        // Starts from the present alpha, so a close that interrupts a fade at 0.4 goes on from 0.4
        // instead of flashing to full.
        sequence.Append(Fade(group, group ? group->alpha : 1, 0, durationOut));
        return sequence;
    }
    if (group) group->alpha = 1;
    sequence.Append(engine::tween::Scale(Transform(), 0.0f, durationOut).SetEase(easeOut));
    return sequence;
}
