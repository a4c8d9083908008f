#pragma once

#include <memory>
#include <vector>

#include "core/MonoBase.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class NavAgent;
class NavGrid;
}  // namespace engine

// One villager: walks from one of the island's path points to another, picking the next when it arrives.
class NPCController : public MonoBase {
public:
    // How fast a villager strolls, in world units per second, chosen once per villager.
    static constexpr float kMinSpeed = 0.3f;
    static constexpr float kMaxSpeed = 1.1f;
    // Closer than this to the destination counts as there.
    static constexpr float kArrivedDistance = 0.15f;

    engine::Ref<engine::NavAgent> agent;
    std::vector<engine::Vec3> targets;

    void OnSpawn(const std::vector<engine::Vec3>& positions, std::shared_ptr<const engine::NavGrid> ground);
    // Picks the next destination once the last is reached; the agent does the walking.
    void OnUpdate();

protected:
    void Awake() override;

private:
    // A refused destination is tried again on a later frame but reported once.
    bool warnedRefused_ = false;
};
