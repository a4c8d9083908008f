/*
 * Credits currency to the player first and only then hands the amount to the installed presenter
 * for show, so the balance doesn't wait for the animation.
 */
#include "core/items/CurrencyTokens.h"

#include <string>
#include <utility>

#include "core/App.h"
#include "core/Log.h"
#include "core/Player.h"
#include "core/items/ItemConfig.h"

namespace {

// Not owned: a presenter has to be removed before it is destroyed, or Credit would call a dead
// object.
CurrencyTokens* installed = nullptr;

}  // namespace

CurrencyTokens* CurrencyTokens::Current() {
    return installed;
}

void CurrencyTokens::Install(CurrencyTokens& presenter) {
    installed = &presenter;
}

void CurrencyTokens::Remove(const CurrencyTokens& presenter) {
    // Compared by address, so that a presenter replaced earlier can't take out its successor.
    if (installed == &presenter) installed = nullptr;
}

bool CurrencyTokens::AddToInventory(const ItemConfig* item, double amount) {
    if (!item || !App::Player) {
        Log::Wrn("[ParticleToTarget] Nothing to credit " + std::to_string(amount) +
                 " to: " + (item ? "no player is loaded" : "the item is missing"));
        return false;
    }
    App::Player->inventory.AddVisibleCredit(item->id, amount);
    return true;
}

bool CurrencyTokens::Credit(const ItemConfig* item, double amount, int tokens, float scale,
                            std::optional<engine::Vec2> fromScreenPoint, std::function<void()> onComplete) {
    if (!AddToInventory(item, amount)) return false;
    if (installed) {
        installed->Fly(*item, amount, tokens, scale, fromScreenPoint, std::move(onComplete));
    } else if (onComplete) {
        onComplete();
    }
    return true;
}
