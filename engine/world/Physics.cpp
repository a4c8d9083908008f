#include "engine/world/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/Scene.h"
#include "engine/world/Collider.h"

namespace engine {
namespace {

std::vector<Collider*> enabledColliders;

// Draw depth of the object's world drawing, the highest when it has several parts.
float DrawDepthOf(const SceneObject& object) {
    float depth = 0;
    bool found = false;
    for (const auto& component : object.Components()) {
        if (component->Layer() != DrawLayer::World || !component->Enabled()) continue;
        depth = found ? std::max(depth, component->DrawDepth()) : component->DrawDepth();
        found = true;
    }
    return depth;
}

// Position in the hierarchy as drawing walks it: the scene's place among the loaded ones, then the sibling
// index of every object from the root down.
std::vector<int> HierarchyPath(const SceneObject& object) {
    std::vector<int> path;
    for (const SceneObject* node = &object; node; node = node->Parent()) path.push_back(node->SiblingIndex());
    const auto scenes = SceneManager::Loaded();
    const auto scene = std::find(scenes.begin(), scenes.end(), &object.GetScene());
    path.push_back(static_cast<int>(scene - scenes.begin()));
    std::reverse(path.begin(), path.end());
    return path;
}

// True when a is drawn over b.
bool DrawnOver(const SceneObject& a, const SceneObject& b) {
    const float depthA = DrawDepthOf(a);
    const float depthB = DrawDepthOf(b);
    if (depthA != depthB) return depthA > depthB;
    return HierarchyPath(a) > HierarchyPath(b);
}

}  // namespace

SceneObject* RaycastHit::Object() const {
    return collider ? &collider->Owner() : nullptr;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit) {
    std::vector<RaycastHit> hits = RaycastAll(ray);
    hit = hits.empty() ? RaycastHit{} : hits.front();
    return !hits.empty();
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray) {
    std::vector<RaycastHit> hits;
    if (ray.direction.z == 0) return hits;  // parallel to every collider's plane
    const float directionLength = ray.direction.Length();
    for (Collider* collider : enabledColliders) {
        if (!collider->IsActiveAndEnabled()) continue;
        const float planeZ = collider->GetTransform().WorldPosition().z;
        const float along = (planeZ - ray.origin.z) / ray.direction.z;
        if (along < 0) continue;  // behind the ray's origin
        const Vec3 point = ray.origin + ray.direction * along;
        if (collider->ContainsWorldPoint(point.XY()))
            hits.push_back({collider, point, along * directionLength});
    }
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return DrawnOver(a.collider->Owner(), b.collider->Owner());
    });
    return hits;
}

void Physics::Register(Collider& collider) {
    enabledColliders.push_back(&collider);
}

void Physics::Unregister(Collider& collider) {
    std::erase(enabledColliders, &collider);
}

}  // namespace engine
