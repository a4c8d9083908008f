#include "presentation/ui/OverlayClip.h"

#include <vector>

#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

engine::Rect OverlayClip::RectOf(const engine::SceneObject& overlay) {
    const auto* rect = overlay.GetComponent<engine::RectTransform>();
    if (!rect) return {};
    const engine::Vec2 pivot = rect->AnchoredPosition();
    const engine::Vec2 size = rect->sizeDelta;
    return {pivot.x - rect->pivot.x * size.x, pivot.y - rect->pivot.y * size.y, size.x, size.y};
}

void OverlayClip::Keep(const OverlayBars& bars) {
    const bool inside = bars.Allow(RectOf(Owner()));
    if (inside == inside_) return;
    inside_ = inside;
    std::vector<engine::Graphic*> graphics;
    Owner().GetComponentsInChildren(graphics, true);
    for (engine::Graphic* graphic : graphics) graphic->SetEnabled(inside);
}
