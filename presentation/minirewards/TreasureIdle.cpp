/*
 * Animates a treasure through its transform: OnEnable grows it from nothing, and the end of that
 * pop starts an endless loop of a pause and an idle move. OnDisable stops both and restores the
 * resting pose, so each showing starts from the same place.
 */
#include "presentation/minirewards/TreasureIdle.h"

#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kPauseSeconds = 1.4f;

}  // namespace

void TreasureIdle::Awake() {
    // Taken before any move has shifted the treasure; OnDisable returns to this spot.
    restPosition_ = GetTransform().localPosition;
}

void TreasureIdle::OnEnable() {
    engine::Transform& transform = GetTransform();
    // Without a display the treasure simply stands at its full size: its pop and idle moves show nothing.
    if (!engine::Application::HasDisplay()) {
        transform.localScale = {1, 1, 1};
        return;
    }
    transform.localScale = {0, 0, 1};
    pop_ = engine::tween::Scale(transform, 1, kPopSeconds).SetEase(engine::Ease::OutBack).OnComplete([this] {
        // The pause comes first, so a chest's round lasts 1.4 + 0.5 + 0.35 = 2.25 seconds and a
        // crab's 1.4 + 0.9 = 2.3.
        idle_ = engine::Sequence::Create().AppendInterval(kPauseSeconds).Append(IdleMove()).SetLoops(-1);
        idle_.SetLink(Owner());
    });
}

void TreasureIdle::OnDisable() {
    // Both are stopped before the pose is reset, since a tween still running would write over it.
    // A punch cut short would otherwise leave the treasure off its spot.
    pop_.Kill();
    idle_.Kill();
    engine::Transform& transform = GetTransform();
    transform.localPosition = restPosition_;
    transform.localScale = {1, 1, 1};
}

engine::Tween TreasureIdle::IdleMove() {
    engine::Transform& transform = GetTransform();
    if (type == MiniRewardType::Animal)
        return engine::tween::PunchPosition(transform, {0.12f, 0, 0}, 0.9f, 6, 0.8f);
    // A hop that squashes on landing.
    return engine::Sequence::Create()
        .Append(engine::tween::PunchPosition(transform, {0, 0.18f, 0}, 0.5f, 1, 0))
        .Append(engine::tween::PunchScale(transform, {0.12f, -0.1f, 0}, 0.35f, 4, 1))
        .AsTween();
}
