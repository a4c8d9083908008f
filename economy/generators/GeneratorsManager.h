#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/data/DataHolder.h"
#include "economy/generators/Generator.h"
#include "economy/offline/BuildingIncome.h"
#include "engine/Object.h"
#include "engine/Signal.h"

class GeneratorComponent;

// The player's buildings: buying, upgrading, the reset of a prestige, time skips, and the production
// components of the loaded island, by building id.
class GeneratorsManager : public DataHolder<Generator, GeneratorConfig> {
public:
    // Not saved: the island scene registers its components as it loads.
    std::map<uint64_t, engine::Ref<GeneratorComponent>> components;

    // Pays the buy price (unless forced) and builds the building; false, changing nothing, when it is
    // already built or the price can't be paid.
    bool Buy(uint64_t id, bool forceBuy = false);
    // Pays the upgrade price (unless forced) and raises the level by one, or straight to the last level.
    // Nothing happens to a building that is not built, already at the last level, or can't be paid for.
    void Upgrade(uint64_t id, bool force = false, bool forceMaxLevel = false);
    // Pays the price of that many levels at once (fewer where the last level comes first) and raises the
    // level by them; each level counts as an upgrade. Nothing happens when the price can't be paid.
    void UpgradeLevels(uint64_t id, int levels);
    // Every building back to level 1, not built, its cycle at the start; auto storage stays.
    void Prestige();
    // Adds the whole cycles of that many seconds to every built building's store.
    void SkipTime(double seconds);
    // The whole cycles of that many seconds over every built building; moves their cycles on but stores
    // nothing (the caller credits the sum).
    double CalculateProducedAmountInTime(double seconds);
    // The same, building by building in the order of the island's buildings.
    std::vector<BuildingIncome> CalculateProducedByBuilding(double seconds);

    // A record saved below level 1 or above the last level goes back into range, with a warning.
    void BringLevelsIntoRange();
    // The building stores its completed cycles by itself from now on (its auto-storage research is done).
    void GrantAutoStorage(uint64_t id);
    // Grants auto storage to the building of every completed auto-storage research from now on.
    void Initialize() override;

    bool IsBuild(uint64_t id);
    // A later component for the same building replaces the earlier one.
    void AddComponent(GeneratorComponent& component);
    GeneratorComponent* GetComponent(uint64_t id) const;
    std::vector<GeneratorComponent*> GetAllComponents() const;
    // The components whose building is built.
    std::vector<GeneratorComponent*> GetActiveGenerators() const;

private:
    void OnResearchComplete(uint64_t researchId);
    // Raises the paid building to the level with the events of an upgrade: one per threshold crossed, the
    // change, then one upgrade per level.
    void RaiseLevel(uint64_t id, Generator& generator, int target);

    engine::Subscription researchCompleted_;
};
