/*
 * Changes the building records and announces purchases and upgrades through events, analytics and
 * sounds. Both follow one order: check the record, take the price unless forced, write the record,
 * then raise the change events, so that listeners read the new state. A prestige, a level brought
 * into range and a grant of auto storage write the records without raising an event here. Time
 * skips and income spans go through the registered scene components instead, which may disappear
 * while their entries stay in the map.
 */
#include "economy/generators/GeneratorsManager.h"

#include <algorithm>
#include <string>

#include "core/App.h"
#include "core/Events.h"
#include "core/Player.h"
#include "economy/generators/GeneratorComponent.h"
#include "economy/research/ResearchConfig.h"
#include "services/analytics/AnalConsts.h"

namespace {

void PlaySound(std::string_view entryName) {
    if (App::Audio) App::Audio->Play(entryName);
}

// Takes the price from the player's inventory; false, changing nothing, when it can't be paid.
bool Pay(const Price& price) {
    if (!App::Player) {
        Log::Wrn("[Generators] No player is loaded to pay " + price.ToString());
        return false;
    }
    return App::Player->inventory.RemoveItem(price.currency.id, price.amount);
}

}  // namespace

bool GeneratorsManager::Buy(uint64_t id, bool forceBuy) {
    Generator* generator = GetData(id);
    if (!generator || generator->isBought) return false;
    // The price comes after the other checks, so a refused purchase costs nothing; a forced one
    // does not reach Pay at all.
    if (!forceBuy && !Pay(generator->GetBuyPrice())) return false;
    generator->isBought = true;
    Events::OnGeneratorChanged.Raise(id);
    Events::OnGeneratorBought.Raise(id);
    if (const GeneratorConfig* config = generator->Config()) AnalConsts::GeneratorPurchased(config->title);
    PlaySound("buildingBuild");
    return true;
}

void GeneratorsManager::Upgrade(uint64_t id, bool force, bool forceMaxLevel) {
    Generator* generator = GetData(id);
    if (!generator || !generator->isBought || generator->level >= Generator::MAX_LEVEL) return;
    if (!force && !Pay(generator->GetUpgradePrice())) return;
    // Straight to the last level counts as one upgrade, and as a threshold only when the last level is one.
    if (forceMaxLevel) generator->level = Generator::MAX_LEVEL - 1;
    // After forceMaxLevel the record stands one below the last level, so RaiseLevel makes a single
    // step and ends on MAX_LEVEL.
    RaiseLevel(id, *generator, generator->level + 1);
}

void GeneratorsManager::UpgradeLevels(uint64_t id, int levels) {
    Generator* generator = GetData(id);
    if (!generator || !generator->isBought) return;
    // With 3 levels left, a request for 10 becomes 3 and is priced as 3. At the last level this
    // gives 0, which the next check turns away before anything is paid, as it does a negative
    // request.
    levels = std::min(levels, Generator::MAX_LEVEL - generator->level);
    if (levels < 1 || !Pay(generator->GetUpgradePrice(levels))) return;
    RaiseLevel(id, *generator, generator->level + levels);
}

void GeneratorsManager::RaiseLevel(uint64_t id, Generator& generator, int target) {
    const char* sound = nullptr;
    // Counted before the loop, which moves generator.level up to the target.
    const int levels = target - generator.level;
    while (generator.level < target) {
        ++generator.level;
        const bool production = Generator::IsBonusLevel(LevelThreshold::Type::Production, generator);
        const bool time = Generator::IsBonusLevel(LevelThreshold::Type::Time, generator);
        if (production || time) {
            // One sound plays for the whole raise, that of the last threshold crossed; production
            // wins when a level is both kinds.
            sound = production ? "buildingUpgradeNormal" : "buildingUpgradeSuper";
            Events::OnGeneratorSubLevelIncreased.Raise(id);
            if (const GeneratorConfig* config = generator.Config())
                AnalConsts::GeneratorUpgraded(config->title, generator.level);
        }
    }
    if (sound) PlaySound(sound);
    Events::OnGeneratorChanged.Raise(id);
    // These come after the loop, so each of them finds the final level in the record, while the
    // threshold events above see the level just reached.
    for (int i = 0; i < levels; ++i) Events::OnGeneratorUpgraded.Raise(id);
    PlaySound("buildingCollect");
}

void GeneratorsManager::Prestige() {
    // The records are reset in place, not erased, because GeneratorComponent keeps a pointer to
    // its record for the frame.
    for (auto& [id, generator] : data) {
        generator.level = 1;
        generator.timer = 0;
        generator.isBought = false;
    }
}

void GeneratorsManager::SkipTime(double seconds) {
    for (GeneratorComponent* component : GetAllComponents()) component->SkipTime(seconds);
}

double GeneratorsManager::CalculateProducedAmountInTime(double seconds) {
    return TotalOf(CalculateProducedByBuilding(seconds));
}

std::vector<BuildingIncome> GeneratorsManager::CalculateProducedByBuilding(double seconds) {
    std::vector<BuildingIncome> parts;
    for (GeneratorComponent* component : GetActiveGenerators()) {
        const GeneratorConfig* config = component->Config();
        // Passing true moves each cycle on to its leftover, so asking twice for the same span
        // advances the buildings twice. A component without a configuration is still counted,
        // under id 0.
        parts.push_back(
            {config ? config->id : 0, component->CalculateIncomeOverTimeInSeconds(seconds, true)});
    }
    return parts;
}

void GeneratorsManager::BringLevelsIntoRange() {
    for (auto& [id, generator] : data) {
        // A saved level of 0 becomes 1, and one above MAX_LEVEL becomes MAX_LEVEL; the warning is
        // put together before the old value is overwritten.
        const int level = std::clamp(generator.level, 1, Generator::MAX_LEVEL);
        if (level == generator.level) continue;
        const GeneratorConfig* config = generator.Config();
        Log::Wrn("[Generators] The building '" + (config ? config->name : std::to_string(id)) +
                 "' was saved at level " + std::to_string(generator.level) + "; it is at level " +
                 std::to_string(level) + " now");
        generator.level = level;
    }
}

void GeneratorsManager::GrantAutoStorage(uint64_t id) {
    if (Generator* generator = GetData(id)) generator->hasAutoStorage = true;
}

void GeneratorsManager::Initialize() {
    DataHolder::Initialize();
    // The callback captures this, so its subscription is held as a member of the manager.
    researchCompleted_ = Events::OnResearchComplete.Add([this](uint64_t id) { OnResearchComplete(id); });
}

void GeneratorsManager::OnResearchComplete(uint64_t researchId) {
    const auto* research = App::Configs ? App::Configs->Get<ResearchConfig>(researchId) : nullptr;
    if (research && research->type == ResearchType::AutoStorage)
        GrantAutoStorage(research->generatorConfig.id);
}

bool GeneratorsManager::IsBuild(uint64_t id) {
    const Generator* generator = GetData(id);
    return generator && generator->isBought;
}

void GeneratorsManager::AddComponent(GeneratorComponent& component) {
    // A component without a configuration has no id to be filed under and stays unregistered.
    if (const GeneratorConfig* config = component.Config()) components[config->id] = &component;
}

GeneratorComponent* GeneratorsManager::GetComponent(uint64_t id) const {
    auto found = components.find(id);
    // Null means either that no component was registered for the building or that the registered
    // one is gone.
    return found == components.end() ? nullptr : found->second.Get();
}

std::vector<GeneratorComponent*> GeneratorsManager::GetAllComponents() const {
    std::vector<GeneratorComponent*> all;
    for (const auto& [id, component] : components) {
        // Entries whose component is gone are skipped, not erased; the rest come out in ascending
        // building id, the order of the map.
        if (GeneratorComponent* alive = component.Get()) all.push_back(alive);
    }
    return all;
}

std::vector<GeneratorComponent*> GeneratorsManager::GetActiveGenerators() const {
    std::vector<GeneratorComponent*> active;
    for (GeneratorComponent* component : GetAllComponents()) {
        if (component->IsActive()) active.push_back(component);
    }
    return active;
}
