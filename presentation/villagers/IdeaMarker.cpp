/*
 * Animates the first child of the marker, not the marker itself, so the float is an offset from
 * wherever the marker stands. Enabling resets the child and starts two tweens, and disabling kills
 * both.
 */
#include "presentation/villagers/IdeaMarker.h"

#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "presentation/villagers/NPCManager.h"

namespace {

constexpr float kFloatHeight = 0.08f;
constexpr float kFloatSeconds = 0.9f;

engine::Transform* Bubble(const engine::SceneObject& marker) {
    return marker.Children().empty() ? nullptr : &marker.Children().front()->GetTransform();
}

}  // namespace

void IdeaMarker::Tap() {
    if (NPCManager* villagers = manager.Get()) villagers->RewardFound();
}

void IdeaMarker::OnEnable() {
    engine::Transform* bubble = Bubble(Owner());
    if (!bubble) return;
    // A bubble disabled in mid-float keeps its raised position, so it is put back before the new
    // float starts from there.
    bubble->localPosition = {0, 0, 0};
    // Without a display the bubble simply stands at its full size: its pop and float show nothing.
    if (!engine::Application::HasDisplay()) {
        bubble->localScale = {1, 1, 1};
        return;
    }
    bubble->localScale = {0, 0, 1};
    pop_ = engine::tween::Scale(*bubble, 1, kPopSeconds).SetEase(engine::Ease::OutBack).SetLink(Owner());
    // A loop count of -1 repeats without end, up and back down, so this tween does not finish by
    // itself and OnDisable has to kill it.
    bob_ = engine::tween::LocalMove(*bubble, {0, kFloatHeight, 0}, kFloatSeconds)
               .SetEase(engine::Ease::InOutSine)
               .SetLoops(-1, engine::LoopType::Yoyo)
               .SetLink(Owner());
}

void IdeaMarker::OnDisable() {
    pop_.Kill();
    bob_.Kill();
}
