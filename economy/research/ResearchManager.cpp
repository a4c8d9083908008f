/*
 * Sells research levels and keeps the list of modifiers that the economy takes from them. The
 * lookups by id answer false when there is no such record. Purchases, resets and repairs write
 * straight into the records and then take a new mods revision, so that whoever reads OwnedMods can
 * tell that earlier results are out of date. BringLevelsIntoRange also rebuilds the modifier list,
 * so it needs no RefreshOwnedMods after it.
 */
#include "economy/research/ResearchManager.h"

#include <algorithm>
#include <string>

#include "core/App.h"
#include "core/Events.h"
#include "core/Player.h"
#include "services/analytics/AnalConsts.h"

namespace {

std::string NameOf(const Research& research) {
    const ResearchConfig* config = research.Config();
    return config ? config->name : std::to_string(research.id);
}

}  // namespace

bool ResearchManager::Buy(uint64_t id) {
    Research* research = GetData(id);
    if (!research || !App::Player || !research->CanBeBought()) return false;
    const ResearchConfig& config = *research->Config();
    // Price and materials are both read before the level rises, because the bill belongs to the
    // level being left, not to the one being reached.
    const Price price = research->BuyPrice();
    const auto materials = research->Materials();

    // CanBeBought checked the whole bill, so every part of it is paid.
    Inventory& inventory = App::Player->inventory;
    if (price.amount > 0) inventory.RemoveItem(price.currency.id, price.amount);
    for (const auto& material : *materials) {
        if (material.amount > 0) inventory.RemoveItem(material.item.id, material.amount);
    }
    research->isCompleted = config.oneTime;
    ++research->level;
    // The new revision is taken before the event below, so listeners already find the level, the
    // completion and the revision of the finished purchase.
    modsRevision_ = EconomyInputs::NextModsRevision();

    if (App::Audio) App::Audio->Play("researchCompleted");
    Events::OnResearchComplete.Raise(id);
    AnalConsts::ResearchComplete(config.title, research->level);
    return true;
}

bool ResearchManager::IsCompleted(uint64_t id) {
    const Research* research = GetData(id);
    return research && research->isCompleted;
}

bool ResearchManager::IsBought(uint64_t id) {
    const Research* research = GetData(id);
    return research && research->level > 0;
}

bool ResearchManager::CanBeBought(uint64_t id) {
    const Research* research = GetData(id);
    return research && research->CanBeBought();
}

std::vector<Research*> ResearchManager::GetAvailable() {
    std::vector<Research*> available;
    for (auto& [id, research] : data) {
        const ResearchConfig* config = research.Config();
        if (!config || research.IsMaxed()) continue;
        if (config->displayRequirement && !config->displayRequirement->AreMet()) continue;
        available.push_back(&research);
    }
    return available;
}

bool ResearchManager::IsAnyResearchAvailableToBuy() {
    const std::vector<Research*> available = GetAvailable();
    return std::any_of(available.begin(), available.end(),
                       [](const Research* research) { return research->CanBeBought(); });
}

// The entries of ownedMods_ point at these same levels, so zeroing them in place needs a new
// revision but no new list.
void ResearchManager::ClearAllData() {
    for (auto& [id, research] : data) {
        research.level = 0;
        research.isCompleted = false;
    }
    modsRevision_ = EconomyInputs::NextModsRevision();
}

void ResearchManager::BringLevelsIntoRange() {
    for (auto& [id, research] : data) {
        const ResearchConfig* config = research.Config();
        if (!config) continue;
        // With 5 levels, a saved 7 becomes 5 and a saved -1 becomes 0. Completion is then derived
        // from the mended level: a one-time research saved at level 1 without its flag gets the
        // flag back.
        const int level = std::clamp(research.level, 0, config->MaxLevel());
        const bool completed = config->oneTime && level > 0;
        if (level == research.level && completed == research.isCompleted) continue;
        Log::Wrn("[Research] The research '" + NameOf(research) + "' was saved at level " +
                 std::to_string(research.level) + (research.isCompleted ? ", completed" : "") +
                 "; it is at level " + std::to_string(level) + (completed ? ", completed" : "") + " now");
        research.level = level;
        research.isCompleted = completed;
    }
    RefreshOwnedMods();
}

void ResearchManager::RefreshOwnedMods() {
    ownedMods_.clear();
    for (auto& [id, research] : data) {
        const ResearchConfig* config = research.Config();
        // Entries hold addresses, not copies, so a purchase shows through at once; the list must
        // be rebuilt if records or configurations are replaced.
        if (config && config->type == ResearchType::Mod)
            ownedMods_.push_back({&config->mod, &research.level});
    }
    modsRevision_ = EconomyInputs::NextModsRevision();
}

void ResearchManager::OnAllDataPrepared() {
    RefreshOwnedMods();
}
