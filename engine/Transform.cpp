#include "engine/Transform.h"

#include <numbers>

#include "engine/SceneObject.h"

namespace engine {
namespace {

Vec3 Rotate(Vec3 v, float degrees) {
    if (degrees == 0) return v;
    const float radians = degrees * std::numbers::pi_v<float> / 180.f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace

Transform* Transform::Parent() const {
    SceneObject* parent = owner_.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    const Vec3 scaled{local.x * localScale.x, local.y * localScale.y, local.z * localScale.z};
    const Vec3 inParent = Rotate(scaled, localRotation) + localPosition;
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Transform* parent = Parent();
    const Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    const Vec3 unrotated = Rotate(inParent - localPosition, -localRotation);
    auto divide = [](float value, float scale) { return scale == 0 ? 0.f : value / scale; };
    return {divide(unrotated.x, localScale.x), divide(unrotated.y, localScale.y),
            divide(unrotated.z, localScale.z)};
}

Vec3 Transform::WorldPosition() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

void Transform::SetWorldPosition(Vec3 position) {
    const Transform* parent = Parent();
    localPosition = parent ? parent->InverseTransformPoint(position) : position;
}

Vec3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    if (!parent) return localScale;
    const Vec3 p = parent->LossyScale();
    return {p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
}

float Transform::WorldRotation() const {
    const Transform* parent = Parent();
    return parent ? parent->WorldRotation() + localRotation : localRotation;
}

}  // namespace engine
