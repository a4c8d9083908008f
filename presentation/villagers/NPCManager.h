#pragma once

#include <memory>
#include <vector>

#include "core/MonoBase.h"
#include "economy/balance/BalanceConfig.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Signal.h"

class NPCController;
namespace engine {
class NavGrid;
}

// The island's villagers: as many as the bought buildings and their sub-levels call for, walking between
// the island's path points, and now and then one with an idea the player can tap for a payout. Nothing of
// them is saved; a new run or a new island brings them back from the buildings.
class NPCManager : public MonoBase {
public:
    static constexpr int MAX_POPULATION = 50;

    // A new villager; its kind is chosen as it is made.
    std::shared_ptr<const engine::Prefab> npcTemplate;
    // The idea marker over the villager that has one; tapping it calls RewardFound.
    engine::Ref<engine::SceneObject> rewardParent;
    std::vector<engine::Ref<NPCController>> npcs;
    // The island's path points, in world units.
    std::vector<engine::Vec3> targets;
    std::shared_ptr<const engine::NavGrid> ground;
    engine::Ref<NPCController> rewardNPC;
    const BalanceConfig::NPCIdeaWrapper* config = nullptr;
    bool rewardActive = false;
    bool isInitialized = false;
    // Real seconds since the start at which the last idea was tapped.
    double lastRewardTime = 0;

    // Every bought building brings one villager and one more for each of its sub-levels.
    static int WantedPopulation();

    void Initialize(std::vector<engine::Vec3> positions);
    // Brings the population up to what the buildings call for, never above MAX_POPULATION.
    void Spawn();
    // Once a second: maybe gives a villager an idea.
    void OnEverySecond();
    // The idea marker was tapped.
    void RewardFound();
    // Every villager goes (a new island comes).
    void ClearAll();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    bool CanShowIdea() const;
    void CreateVillager(engine::Vec3 position);

    std::vector<engine::Subscription> subscriptions_;
};
