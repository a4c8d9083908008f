#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/world/Camera.h"

namespace engine {

class Collider;
class SceneObject;

// Where a ray met a collider. An empty hit has no collider.
struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point;
    // Length along the ray from its origin to the point.
    float distance = 0;

    explicit operator bool() const { return collider != nullptr; }
    // The object the collider sits on; nullptr for an empty hit.
    SceneObject* Object() const;
};

// Ray casts against the active, enabled colliders of the loaded scenes.
class Physics {
public:
    // The nearest hit along the ray, or false with an empty hit.
    static bool Raycast(const Ray& ray, RaycastHit& hit);
    // Every hit, nearest first (for a camera ray: highest z first). Colliders at the same distance come
    // in the order of what is drawn on top first: the higher draw depth of the object, then the later object
    // in the hierarchy.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray);

private:
    friend class Collider;
    static void Register(Collider& collider);
    static void Unregister(Collider& collider);
};

}  // namespace engine
