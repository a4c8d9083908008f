#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A shape on the world plane at its object's height (world z) that ray casts from the camera can hit. The
// shape follows the object's position, scale and rotation; offset moves it in the object's local space.
class Collider : public Component {
public:
    Vec2 offset;

    // Whether a world point (x, y) lies inside the shape.
    virtual bool ContainsWorldPoint(Vec2 point) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// A rectangle of the given size (in local units) centred on the offset.
class BoxCollider : public Collider {
public:
    Vec2 size{1, 1};

    bool ContainsWorldPoint(Vec2 point) const override;
};

// A circle of the given radius (in local units, times the larger scale axis) centred on the offset.
class CircleCollider : public Collider {
public:
    float radius = 0.5f;

    bool ContainsWorldPoint(Vec2 point) const override;
};

}  // namespace engine
