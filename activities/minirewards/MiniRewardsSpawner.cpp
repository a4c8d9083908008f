/*
 * Creates one scene object carrying the manager and hands it no configuration here.
 */
#include "activities/minirewards/MiniRewardsSpawner.h"

#include "activities/minirewards/MiniRewardsManager.h"
#include "engine/Scene.h"

void BuildMiniRewards(engine::Scene& scene) {
    scene.CreateObject("MiniRewards").AddComponent<MiniRewardsManager>();
}
