/*
 * Keeps one villager strolling between random targets. OnSpawn gives its NavAgent the ground, a
 * start position and a speed of its own; after that each OnUpdate leaves a walking agent alone and
 * draws a new target when it has stopped, arrived or lost its path.
 */
#include "presentation/villagers/NPCController.h"

#include "core/Log.h"
#include "engine/SceneObject.h"
#include "engine/world/NavAgent.h"
#include "presentation/effects/EffectRandom.h"

void NPCController::Awake() {
    if (!agent) agent = Owner().GetComponent<engine::NavAgent>();
}

void NPCController::OnSpawn(const std::vector<engine::Vec3>& positions,
                            std::shared_ptr<const engine::NavGrid> ground) {
    targets = positions;
    engine::NavAgent* walker = agent.Get();
    if (!walker) return;
    walker->SetEnabled(false);
    walker->ground = std::move(ground);
    walker->SetEnabled(true);
    walker->Warp(Position().XY());
    walker->speed = static_cast<float>(effect_random::Range(double{kMinSpeed}, double{kMaxSpeed}));
}

void NPCController::OnUpdate() {
    engine::NavAgent* walker = agent.Get();
    if (!walker || targets.empty() || !walker->IsOnNavMesh()) return;
    const bool needsDestination = walker->IsStopped() || walker->IsPathStale() || !walker->HasPath() ||
                                  walker->RemainingDistance() < kArrivedDistance;
    if (!needsDestination) return;
    // The draw may land on the point the villager stands on; it then counts as arrived and the
    // next update draws again.
    if (walker->SetDestination(
            targets[static_cast<std::size_t>(effect_random::Range(0, static_cast<int>(targets.size()) - 1))]
                .XY()))
        return;
    if (!warnedRefused_) Log::Wrn("[Villagers] Can't set destination for " + Owner().Name());
    warnedRefused_ = true;
}
