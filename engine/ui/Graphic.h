#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Something the interface draws over its object's rectangle: a colour, faded by the fade groups above it,
// and whether fingers landing on it belong to the interface rather than to the world behind.
class Graphic : public Component {
public:
    Color color;
    bool raycastTarget = true;

    DrawLayer Layer() const override { return DrawLayer::Interface; }

    // The colour with the opacity of every fade group on or above the object.
    Color DisplayColor() const;
    ScreenPlacement Placement() const { return RectTransform::PlacementOf(Owner()); }
    // Active, enabled and below an enabled canvas.
    bool IsShown() const;
    // Shown, a raycast target, not below a fade group that lets fingers through, and covering the point.
    bool CatchesFingerAt(Vec2 screenPoint) const;
};

}  // namespace engine
