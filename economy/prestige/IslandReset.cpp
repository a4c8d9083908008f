/*
 * Carries out a prestige across the player's parts: Prestige::Upgrade decides, and only after its
 * success do the buildings, the coins and the skill points change.
 */
#include "economy/prestige/IslandReset.h"

#include "core/Log.h"
#include "core/Player.h"
#include "core/config/ConfigManager.h"
#include "core/config/GameConfig.h"
#include "core/rewards/ItemReward.h"

std::optional<double> StartSoftCurrency(const GameConfig& game) {
    for (const auto& reward : game.startingItems) {
        const auto* item = dynamic_cast<const ItemReward*>(reward.get());
        // Id 0 stands for no currency; without that test, a reward that names no item would match
        // a currency that isn't set.
        if (item && game.softCurrency.id != 0 && item->item.id == game.softCurrency.id) return item->Amount();
    }
    return std::nullopt;
}

bool PrestigeAndResetIsland(Player& player, bool isSuperPrestige) {
    if (!player.prestige.Upgrade(isSuperPrestige)) return false;
    player.generators.Prestige();
    const GameConfig* game = ConfigManager::GetStatic<GameConfig>();
    if (!game || game->softCurrency.id == 0) {
        Log::Wrn("[Prestige] The content names no soft currency; the coins are not reset");
    } else {
        // When no starting item gives the currency, the balance drops to 0 instead of staying.
        player.inventory.SetAmount(game->softCurrency.id, StartSoftCurrency(*game).value_or(0));
    }
    player.skills.AddSkillPoints(1);
    return true;
}
