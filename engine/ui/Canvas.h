#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// The root of an interface: its children are laid out on the whole screen in units of a portrait reference
// screen, scaled so that the reference screen fits inside the actual one (the window or the headless virtual
// screen). Interface elements draw and take fingers only below an enabled canvas.
class Canvas : public Component {
public:
    static constexpr Vec2 kReferenceResolution{1080, 1920};
    Vec2 referenceResolution = kReferenceResolution;
    // Root canvases of a higher order draw, and take fingers, above those of a lower one, whatever scene
    // they belong to; equal orders keep the scenes' load order and their hierarchy order.
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);

    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // Width and height of the whole screen in canvas units.
    Vec2 SizeInUnits() const;

    // The nearest canvas on the object or above it, enabled or not; nullptr outside every canvas.
    static Canvas* Of(const SceneObject& object);
    // The root objects of every loaded scene in drawing order: by the order of a canvas on the root, then as
    // loaded.
    static std::vector<const SceneObject*> RootsInDrawingOrder();

private:
    int sortingOrder_ = 0;
};

}  // namespace engine
