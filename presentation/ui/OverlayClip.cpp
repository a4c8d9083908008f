#include "presentation/ui/OverlayClip.h"

#include <vector>

#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

OverlayBand OverlayClip::SpanOf(const engine::SceneObject& overlay) {
    const auto* rect = overlay.GetComponent<engine::RectTransform>();
    if (!rect) return {};
    const float bottom = rect->AnchoredPosition().y - rect->pivot.y * rect->sizeDelta.y;
    return {bottom, bottom + rect->sizeDelta.y};
}

void OverlayClip::Keep(OverlayBand band) {
    const OverlayBand span = SpanOf(Owner());
    const bool inside = band.Holds(span.bottom, span.top);
    if (inside == inside_) return;
    inside_ = inside;
    std::vector<engine::Graphic*> graphics;
    Owner().GetComponentsInChildren(graphics, true);
    for (engine::Graphic* graphic : graphics) graphic->SetEnabled(inside);
}
