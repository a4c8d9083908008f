/*
 * Builds two coloured halves under one content object and takes them through closing, a callback
 * and opening again. Play puts the halves out of sight and slides them to x 0; the left half's
 * arrival runs the first callback and calls Open, where the left half's arrival hides the content
 * and runs the second. The content's active flag doubles as the shut state that IsShut reads.
 */
#include "presentation/minigames/UICoverPanel.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "presentation/minigames/MiniGameWidgets.h"

namespace {

// Killing the earlier tweens first keeps two slides from pulling the same half at once. Unscaled
// time lets the cover move even while the game's time scale is 0.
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

UICoverPanel& UICoverPanel::Build(engine::Scene& scene, int sortingOrder) {
    engine::SceneObject& root = scene.CreateObject("CoverPanel");
    root.AddComponent<engine::Canvas>().SetSortingOrder(sortingOrder);
    auto& cover = root.AddComponent<UICoverPanel>();
    engine::SceneObject& content = minigame_widgets::Cover(root, "Content");
    for (const bool isLeft : {true, false}) {
        engine::SceneObject& half = content.CreateChild(isLeft ? "Left" : "Right");
        auto& rect = half.AddComponent<engine::RectTransform>();
        rect.anchorMin = {isLeft ? 0.f : 0.5f, 0};
        rect.anchorMax = {isLeft ? 0.5f : 1.f, 1};
        rect.sizeDelta = {0, 0};
        minigame_widgets::Fill(half,
                               isLeft ? engine::Color::FromRgb(0x2f7fc8) : engine::Color::FromRgb(0x2a72b5));
        (isLeft ? cover.left : cover.right) = &half;
    }
    cover.content = &content;
    content.SetActive(false);
    return cover;
}

bool UICoverPanel::IsShut() const {
    return content && content->ActiveSelf();
}

float UICoverPanel::OffscreenDistance() const {
    const engine::Canvas* canvas = engine::Canvas::Of(GameObject());
    const float width = canvas ? canvas->SizeInUnits().x : engine::Canvas::kReferenceResolution.x;
    // Each half covers half the screen; a little more keeps its edge out of sight.
    return width / 2 + 120;
}

void UICoverPanel::Play(float duration, std::function<void()> onIn, std::function<void()> onOut) {
    // Without its parts there is nothing to slide, but both callbacks still run, in order, so the
    // caller's change goes on.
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
    // Both slides last equally long, so the arrival of the left half stands for the pair.
    SlideTo(*left, 0, duration, engine::Ease::OutQuad, [this, duration] {
        if (auto in = std::exchange(onIn_, nullptr)) in();
        Open(duration);
    });
}

void UICoverPanel::Open(float duration) {
    const float away = OffscreenDistance();
    SlideTo(*right, away, duration, engine::Ease::InQuad);
    SlideTo(*left, -away, duration, engine::Ease::InQuad, [this] {
        // The content is hidden and the callback emptied before it runs, so a callback that calls
        // Play again keeps its new cover and its new actions.
        content->SetActive(false);
        if (auto out = std::exchange(onOut_, nullptr)) out();
    });
}
