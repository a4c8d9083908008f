/*
 * Builds a window's two slides: each build puts the window at its authored start position, then
 * eases its local position to the matching end, so the slide does not depend on where the window
 * stood before.
 */
#include "presentation/windows/WindowMoveTween.h"

#include "engine/Transform.h"
#include "engine/tween/Tweens.h"

engine::Sequence WindowMoveTween::GetInSequence() {
    Transform().localPosition = startPositionIn;
    engine::Sequence sequence = engine::Sequence::Create();
    sequence.Append(engine::tween::LocalMove(Transform(), endPositionIn, durationIn).SetEase(easeIn));
    return sequence;
}

engine::Sequence WindowMoveTween::GetOutSequence() {
    Transform().localPosition = startPositionOut;
    engine::Sequence sequence = engine::Sequence::Create();
    sequence.Append(engine::tween::LocalMove(Transform(), endPositionOut, durationOut).SetEase(easeOut));
    return sequence;
}
