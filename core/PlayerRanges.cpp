/*
 * Clamps the values of a player record to what play can produce, feature by feature.
 * Player::BringValuesIntoRange handles the inventory and the shop, lets the managers with their
 * own limits correct themselves, and ends with the activities. It runs at initialisation and again
 * after each configuration update, so it has to work on a record already in play.
 */
#include <algorithm>
#include <limits>
#include <string>

#include "core/Player.h"
#include "core/data/SavedRange.h"

namespace {

constexpr int kMostInt = std::numeric_limits<int>::max();
// The largest finite double, so an infinite amount counts as out of range.
constexpr double kMostAmount = std::numeric_limits<double>::max();

// "'Coins'": the configuration's name, or its id when the content has lost it.
template <class Record>
std::string Named(const Record& record, uint64_t id) {
    // The record may have no configuration, and the warning still has to identify it.
    const auto* config = record.Config();
    return "'" + (config ? config->name : std::to_string(id)) + "'";
}

void BringInventoryIntoRange(Inventory& inventory) {
    for (auto& [id, item] : inventory.items) {
        KeepSavedInRange(item.amount, 0.0, kMostAmount, "[Inventory] The amount of " + Named(item, id));
        // Levels start at 1, even for an item whose amount is 0.
        KeepSavedInRange(item.level, 1, kMostInt, "[Inventory] The level of " + Named(item, id));
    }
}

void BringActivitiesIntoRange(Player& player) {
    KeepSavedInRange(player.expeditions.experience, 0.0, kMostAmount, "[Expeditions] The dock experience");
    for (auto& [id, ship] : player.ships.data)
        KeepSavedInRange(ship.amount, 0, kMostInt, "[Ships] The number of ships " + Named(ship, id));
    for (auto& [id, quest] : player.quests.data) {
        KeepSavedInRange(quest.currentValue, 0.0, kMostAmount,
                         "[Quests] The progress of " + Named(quest, id));
        // An unknown state counts as claimed: a damaged file must not pay a quest twice.
        int state = static_cast<int>(quest.state);
        // The check works on an int copy, so a corrected value has to be cast back into the quest.
        if (KeepSavedInRange(state, static_cast<int>(QuestState::InProgress),
                             static_cast<int>(QuestState::Completed),
                             "[Quests] The state of " + Named(quest, id)))
            quest.state = static_cast<QuestState>(state);
    }
    for (auto& [id, achievement] : player.achievements.data)
        KeepSavedInRange(achievement.count, 0, kMostInt,
                         "[Achievements] The count of " + Named(achievement, id));
    player.fishCollection.BringIntoRange();
    KeepSavedInRange(player.adsWatched, 0, kMostInt, "[Ads] The number of videos watched");
}

}  // namespace

void Player::BringValuesIntoRange() {
    BringInventoryIntoRange(inventory);
    // A negative limit is raised to 0, so the upper bound can't fall below the lower one: a limit
    // of -1 gives the range 0 to 0.
    KeepSavedInRange(shop.usedAdGems, 0, std::max(shop.MaxFreeAdGems(), 0),
                     "[Shop] The number of free gifts taken");
    researches.BringLevelsIntoRange();
    generators.BringLevelsIntoRange();
    skills.BringLevelsIntoRange();
    prestige.BringIntoRange();
    // The offline storage's stage, within the stages that exist.
    offlineIncome.Initialize();
    BringActivitiesIntoRange(*this);
}
