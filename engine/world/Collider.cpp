/*
 * Lists colliders with Physics while they are enabled and decides whether a world point lies in a
 * box or a circle, the test Physics::RaycastAll makes where a ray meets the object's plane.
 */
#include "engine/world/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/Transform.h"
#include "engine/world/Physics.h"

namespace engine {

void Collider::OnEnable() {
    Physics::Register(*this);
}

void Collider::OnDisable() {
    Physics::Unregister(*this);
}

bool BoxCollider::ContainsWorldPoint(Vec2 point) const {
    const Transform& transform = GetTransform();
    const Vec3 scale = transform.LossyScale();
    if (scale.x == 0 || scale.y == 0) return false;  // scaled away, as objects are before they pop in
    const Vec3 world{point.x, point.y, transform.WorldPosition().z};
    const Vec2 local = transform.InverseTransformPoint(world).XY() - offset;
    // In local space scale and rotation are already undone; points on the edge count as inside.
    return std::abs(local.x) <= size.x / 2 && std::abs(local.y) <= size.y / 2;
}

bool CircleCollider::ContainsWorldPoint(Vec2 point) const {
    const Transform& transform = GetTransform();
    const Vec2 center = transform.TransformPoint({offset.x, offset.y, 0}).XY();
    const Vec3 scale = transform.LossyScale();
    // Uneven scale still gives a circle: radius 0.5 at scale (2, -3) becomes 1.5.
    const float worldRadius = radius * std::max(std::abs(scale.x), std::abs(scale.y));
    return (point - center).Length() <= worldRadius;
}

}  // namespace engine
