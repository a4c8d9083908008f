#pragma once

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

    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // Width and height of the whole screen in canvas units.
    Vec2 SizeInUnits() const;

    // The nearest canvas on the object or above it, enabled or not; nullptr outside every canvas.
    static Canvas* Of(const SceneObject& object);
};

}  // namespace engine
