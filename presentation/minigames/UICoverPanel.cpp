#include "presentation/minigames/UICoverPanel.h"

#include "engine/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"

namespace {

void SlideTo(engine::SceneObject& half, float x, float duration, engine::Ease ease,
             std::function<void()> onArrived = nullptr) {
    engine::Transform& transform = half.GetTransform();
    engine::tween::KillTweensOf(transform);
    auto slide = engine::tween::LocalMove(
        transform, {x, transform.localPosition.y, transform.localPosition.z}, duration);
    slide.SetEase(ease).SetUnscaledTime();
    if (onArrived) slide.OnComplete(std::move(onArrived));
}

}  // namespace

float UICoverPanel::OffscreenDistance() const {
    const engine::Canvas* canvas = engine::Canvas::Of(GameObject());
    const float width = canvas ? canvas->SizeInUnits().x : engine::Canvas::kReferenceResolution.x;
    // Each half covers half the screen; a little more keeps its edge out of sight.
    return width / 2 + 120;
}

void UICoverPanel::Play(float duration, std::function<void()> onIn, std::function<void()> onOut) {
    if (!left || !right || !content) {
        if (onIn) onIn();
        if (onOut) onOut();
        return;
    }
    onIn_ = std::move(onIn);
    onOut_ = std::move(onOut);
    const float away = OffscreenDistance();
    left->GetTransform().localPosition.x = -away;
    right->GetTransform().localPosition.x = away;
    content->SetActive(true);
    SlideTo(*right, 0, duration, engine::Ease::OutQuad);
    SlideTo(*left, 0, duration, engine::Ease::OutQuad, [this, duration] {
        if (auto in = std::exchange(onIn_, nullptr)) in();
        Open(duration);
    });
}

void UICoverPanel::Open(float duration) {
    const float away = OffscreenDistance();
    SlideTo(*right, away, duration, engine::Ease::InQuad);
    SlideTo(*left, -away, duration, engine::Ease::InQuad, [this] {
        content->SetActive(false);
        if (auto out = std::exchange(onOut_, nullptr)) out();
    });
}
