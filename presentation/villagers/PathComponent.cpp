/*
 * Collects the island's path points on waking and, after a short delay, passes their positions and
 * the ground to the villagers' manager.
 */
#include "presentation/villagers/PathComponent.h"

#include "core/GM.h"
#include "presentation/villagers/NPCManager.h"

void PathComponent::Awake() {
    std::vector<PathPoint*> found;
    Owner().GetComponentsInChildren(found, true);
    points.assign(found.begin(), found.end());
}

void PathComponent::OnEnable() {
    if (!initialized) engine::StartRoutine(*this, HandOver());
}

engine::Routine PathComponent::HandOver() {
    co_await engine::WaitRealSeconds{kHandOverDelaySeconds};
    if (!Owner().ActiveInHierarchy()) co_return;
    GM* hub = GM::Instance();
    NPCManager* villagers = hub ? hub->NPCManager() : nullptr;
    if (!villagers) co_return;
    // Set only once a manager is found, so an earlier exit leaves the next enable free to try
    // again.
    initialized = true;
    std::vector<engine::Vec3> targets;
    for (const engine::Ref<PathPoint>& point : points) {
        if (point) targets.push_back(point->Position());
    }
    // Initialize spawns at once and gives each villager this ground, so it goes first.
    villagers->ground = ground;
    villagers->Initialize(std::move(targets));
}
