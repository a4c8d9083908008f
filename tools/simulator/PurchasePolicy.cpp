/*
 * Chooses what the simulated player spends on, under one of two strategies. InOrderPolicy goes
 * through the buildings in the manager's order, while PaybackPolicy ranks purchases and upgrades
 * together and takes the front one. Buying and upgrading are separate calls, so each PaybackPolicy
 * method stops as soon as the best choice belongs to the other. The policies hold no state and
 * read prices and levels afresh on each call.
 */
#include "tools/simulator/PurchasePolicy.h"

#include <algorithm>

#include "economy/Economy.h"
#include "economy/generators/Generator.h"
#include "economy/generators/GeneratorComponent.h"
#include "economy/generators/GeneratorsManager.h"
#include "engine/Ordering.h"

namespace {

// Enough for every building of an island to move a few levels in one step, and a bound on a step's work.
constexpr int kMostPaybackPurchasesPerStep = 64;
constexpr double kSaveUpSeconds = 10;

bool IsWorthSavingFor(const GeneratorComponent& building, double earningPerSecond) {
    const Generator* record = building.Data();
    // At 100 a second, a price of 900 is 9 seconds away and worth waiting for, while 1000 takes
    // exactly 10 and is not. With no income a positive price divides to infinity, so upgrades are
    // not held back.
    return record && !record->isBought && record->GetBuyPrice().amount / earningPerSecond < kSaveUpSeconds;
}

}  // namespace

std::unique_ptr<PurchasePolicy> PurchasePolicy::Create(std::string_view name) {
    if (name == "order") return std::make_unique<InOrderPolicy>();
    if (name == "payback") return std::make_unique<PaybackPolicy>();
    return nullptr;
}

std::vector<GeneratorComponent*> InOrderPolicy::BuyBuildings(GeneratorsManager& generators) {
    std::vector<GeneratorComponent*> bought;
    for (GeneratorComponent* building : generators.GetAllComponents()) {
        const Generator* record = building->Data();
        // A building that can't be bought is passed over, and the later ones still get their try
        // in the same pass.
        if (record && !record->isBought && generators.Buy(record->id)) bought.push_back(building);
    }
    return bought;
}

int InOrderPolicy::UpgradeBuildings(GeneratorsManager& generators) {
    const std::vector<GeneratorComponent*> buildings = generators.GetAllComponents();
    const double earning = Economy::EarningPerSecond(false);
    // One such building holds back every upgrade in this step, not just its own.
    if (std::any_of(buildings.begin(), buildings.end(),
                    [earning](auto* building) { return IsWorthSavingFor(*building, earning); }))
        return 0;
    int upgrades = 0;
    for (GeneratorComponent* building : buildings) {
        Generator* record = building->Data();
        if (!record) continue;
        // Whether an upgrade was paid is told by the level before and after, so a refused one
        // isn't counted.
        const int before = record->level;
        generators.Upgrade(record->id);
        if (record->level > before) ++upgrades;
    }
    return upgrades;
}

std::vector<PaybackPolicy::Choice> PaybackPolicy::RankChoices(GeneratorsManager& generators) {
    std::vector<Choice> choices;
    for (GeneratorComponent* building : generators.GetAllComponents()) {
        Generator* record = building->Data();
        const double cycle = building->ProductionTime();
        if (!record || cycle <= 0) continue;
        // One level's income per second: 50 a cycle at level 5 with a 2-second cycle gives 5. A
        // price of 100 then pays back in 20 seconds. The checks around this line keep a zero cycle
        // or income out of the divisions.
        const double levelIncome = building->IncomePerCycle() / record->level / cycle;
        if (levelIncome <= 0) continue;
        if (!record->isBought) {
            choices.push_back({building, false, record->GetBuyPrice().amount / levelIncome});
        } else if (record->level < Generator::MAX_LEVEL) {
            choices.push_back({building, true, record->GetUpgradePrice().amount / levelIncome});
        }
    }
    // The stable sort leaves equal payback times in the manager's order, so a run's choices don't
    // depend on the sort.
    std::stable_sort(choices.begin(), choices.end(), engine::ByKey(&Choice::seconds));
    return choices;
}

std::vector<GeneratorComponent*> PaybackPolicy::BuyBuildings(GeneratorsManager& generators) {
    std::vector<GeneratorComponent*> bought;
    for (int purchase = 0; purchase < kMostPaybackPurchasesPerStep; ++purchase) {
        // Ranked again after each purchase, since buying can change what comes first.
        const std::vector<Choice> choices = RankChoices(generators);
        if (choices.empty() || choices.front().isUpgrade) break;
        GeneratorComponent* building = choices.front().building;
        // When the best building can't be paid for, the step ends without trying the next one,
        // which is how the policy saves up.
        if (!generators.Buy(building->Data()->id)) break;
        bought.push_back(building);
    }
    return bought;
}

int PaybackPolicy::UpgradeBuildings(GeneratorsManager& generators) {
    int upgrades = 0;
    for (; upgrades < kMostPaybackPurchasesPerStep; ++upgrades) {
        const std::vector<Choice> choices = RankChoices(generators);
        if (choices.empty() || !choices.front().isUpgrade) break;
        Generator* record = choices.front().building->Data();
        const int before = record->level;
        generators.Upgrade(record->id);
        // An unchanged level means the upgrade wasn't paid. Leaving here skips the loop's
        // increment, so the count holds only paid upgrades.
        if (record->level == before) break;
    }
    return upgrades;
}
