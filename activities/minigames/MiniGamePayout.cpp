/*
 * Pays a mini-game's earnings into the inventory with Credit, whose result then goes to FlyTokens
 * to be shown.
 */
#include "activities/minigames/MiniGamePayout.h"

#include "core/App.h"
#include "core/Log.h"
#include "core/Player.h"
#include "core/items/ItemConfig.h"
#include "core/items/Rounding.h"
#include "core/rewards/RewardPresenter.h"

namespace minigame_payout {

double Credit(const ItemConfig* item, double amount) {
    if (!item || !App::Player) {
        Log::Wrn("[MiniGames] Nothing to pay the earnings into");
        return 0;
    }
    // Rounded before it is added, so the amount returned for display equals the amount added; a
    // refusal returns 0, and FlyTokens then shows nothing.
    const double credited = RoundHalfToEven(amount);
    return App::Player->inventory.AddVisibleCredit(item->id, credited) ? credited : 0;
}

void FlyTokens(const ItemConfig* item, double credited, int tokens) {
    RewardPresenter* presenter = RewardPresenter::Current();
    if (item && presenter && credited > 0) presenter->ShowCredited(*item, credited, tokens);
}

}  // namespace minigame_payout
