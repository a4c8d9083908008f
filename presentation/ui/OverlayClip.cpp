/*
 * Works out an overlay's unscaled rectangle and switches its graphics off or on as that rectangle
 * meets or leaves the bars.
 */
#include "presentation/ui/OverlayClip.h"

#include <vector>

#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace {

engine::Rect FullSize(const engine::RectTransform* rect) {
    if (!rect) return {};
    const engine::Vec2 pivot = rect->AnchoredPosition();
    const engine::Vec2 size = rect->sizeDelta;
    // At x 100, pivot 0.5 and width 40, the left edge is 100 - 20 = 80.
    return {pivot.x - rect->pivot.x * size.x, pivot.y - rect->pivot.y * size.y, size.x, size.y};
}

}  // namespace

engine::Rect OverlayClip::RectOf(const engine::SceneObject& overlay) {
    return FullSize(overlay.GetComponent<engine::RectTransform>());
}

void OverlayClip::Keep(const OverlayBars& bars) {
    if (!rect_) rect_ = Owner().GetComponent<engine::RectTransform>();
    const bool clear = bars.Allow(FullSize(rect_.Get()));
    // The graphics are walked only when the answer flips, not on every call.
    if (clear == clear_) return;
    clear_ = clear;
    std::vector<engine::Graphic*> graphics;
    Owner().GetComponentsInChildren(graphics, true);
    for (engine::Graphic* graphic : graphics) graphic->SetEnabled(clear);
}
