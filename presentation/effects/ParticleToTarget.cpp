#include "presentation/effects/ParticleToTarget.h"

#include <string>

#include "core/App.h"
#include "core/Log.h"
#include "core/Player.h"
#include "core/items/ItemConfig.h"

void ParticleToTarget::PlayCurrency(const ItemConfig* item, double amount, int /*tokens*/, float /*scale*/) {
    if (!item || !App::Player) {
        Log::Wrn("[ParticleToTarget] Nothing to credit " + std::to_string(amount) +
                 " to: " + (item ? "no player is loaded" : "the item is missing"));
        return;
    }
    App::Player->inventory.AddVisibleCredit(item->id, amount);
}
