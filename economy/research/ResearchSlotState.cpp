/*
 * Turns research records into what the panel draws: the texts and button state of one slot, and
 * the short list of researches to show. Both are computed afresh from the record, its
 * configuration and the inventory on each call and nothing is kept, so the caller has to ask again
 * after a purchase or a change of the player's items.
 */
#include "economy/research/ResearchSlotState.h"

#include <algorithm>
#include <array>

#include "core/NumberUtils.h"
#include "core/items/Inventory.h"
#include "core/rewards/PlayerProgress.h"
#include "economy/research/ResearchManager.h"
#include "economy/skills/ModText.h"

namespace {

// What each kind of modifier changes, as the slot names it, in the order of ModType.
constexpr std::array<std::string_view, kModTypeCount> kSubjects = {
    "Production",        "Building prices",  "Production time",   "Treasure chance",
    "Treasure value",    "Mini-game chance", "Mini-game profits", "Double profits",
    "Ad doubler chance", "Offline income",   "Prestige bonus",    "Swipe combo",
    "Research prices",   "Production",       "Production time",   "Building price",
};

std::string Describe(const ResearchConfig& config) {
    if (config.type == ResearchType::AutoStorage) return "Automates coin production";
    // A type outside the table, negative ones included since they turn into huge unsigned numbers,
    // falls back to "Value" instead of reading past the end.
    const auto type = static_cast<std::size_t>(config.mod.type);
    const std::string_view subject = type < kSubjects.size() ? kSubjects[type] : "Value";
    // Production keeps the long sentence; the longer subjects take the short verbs to fit the slot's line.
    const bool production =
        config.mod.type == ModType::AllBuildingsProduction || config.mod.type == ModType::BuildingProduction;
    // The sign is spoken by the verb because PercentText drops it: -10 on research prices reads
    // "Research prices down by 10%", and 0 counts as up.
    const bool up = config.mod.valuePct >= 0;
    const char* verb = production ? (up ? " increased by " : " lowered by ") : (up ? " up by " : " down by ");
    return std::string(subject) + verb + PercentText(config.mod) + "%";
}

}  // namespace

ResearchSlotState ResearchSlotState::Of(const Research& research) {
    ResearchSlotState slot;
    slot.researchId = research.id;
    const ResearchConfig* config = research.Config();
    // Without a configuration the slot carries only the id and its defaults, so the button stays
    // unusable.
    if (!config) return slot;
    slot.title = config->title;
    slot.description = Describe(*config);
    slot.icon = config->icon;
    slot.marker = config->type == ResearchType::AutoStorage ? Marker::Automation : Marker::Multiplier;
    slot.isMaxed = research.IsMaxed();
    // A maxed research leaves here, before the price and materials of a next level are asked for.
    if (slot.isMaxed) {
        slot.levelText = "Max";
        slot.priceText = "Maxed";
        return slot;
    }
    slot.levelText = std::to_string(research.level + 1);
    slot.priceText = "<sprite=0> " + NumberUtils::Format(research.BuyPrice().amount);
    slot.buttonUsable = research.CanBeBought();
    const Inventory* inventory = PlayerProgress::Current().PlayerInventory();
    for (const auto& material : research.Materials().value_or(std::vector<ResearchConfig::MaterialCost>{})) {
        // Written as a negation so that an amount that is not a number is left out too.
        if (!(material.amount > 0)) continue;
        slot.materials.push_back({material.item.id, material.item ? material.item->icon : std::string(),
                                  NumberUtils::Format(material.amount),
                                  inventory && inventory->HasEnough(material.item.id, material.amount)});
    }
    return slot;
}

std::vector<Research*> ResearchListItems(ResearchManager& researches) {
    struct Entry {
        Research* research;
        bool affordable;
        double price;
    };
    std::vector<Entry> entries;
    for (Research* research : researches.GetAvailable())
        entries.push_back({research, research->CanBeBought(), research->BuyPrice().amount});
    // Affordability and price were read once per entry, so the comparison stays consistent during
    // the sort. Prices 50 (too dear for the player), 200 and 80 (both payable) come out as 80,
    // 200, 50.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.affordable != b.affordable) return a.affordable;
        return a.price < b.price;
    });
    std::vector<Research*> items;
    for (const Entry& entry : entries) {
        if (items.size() == kResearchListLength) break;
        items.push_back(entry.research);
    }
    return items;
}
