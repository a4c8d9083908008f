#pragma once

#include "engine/Math.h"

namespace engine {

class SceneObject;

// Position, rotation (degrees about the view axis) and scale of a scene object relative to its parent.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    Vec3 localPosition{};
    Vec3 localScale{1, 1, 1};
    float localRotation = 0;

    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 position);
    // Scale in world space, ignoring rotation.
    Vec3 LossyScale() const;
    float WorldRotation() const;
    // A point given in this transform's local space, in world space.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    SceneObject& Owner() const { return owner_; }
    Transform* Parent() const;

private:
    SceneObject& owner_;
};

}  // namespace engine
