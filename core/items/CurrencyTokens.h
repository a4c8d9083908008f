#pragma once

#include <functional>
#include <optional>

#include "engine/Math.h"

class ItemConfig;

// Shows an amount of a currency arriving at its counter as flying tokens. The main screen's reward fly
// effect installs itself while it is up; without it nothing flies and the completion runs at once.
class CurrencyTokens {
public:
    virtual ~CurrencyTokens() = default;

    // Tokens for an amount that is already in the inventory (at most one per whole unit, none below 1), from
    // the screen point or from around the middle of the screen. onComplete runs when the last token lands.
    virtual void Fly(const ItemConfig& item, double amount, int tokens, float scale,
                     std::optional<engine::Vec2> fromScreenPoint, std::function<void()> onComplete) = 0;

    // The installed presenter; nullptr while there is none.
    static CurrencyTokens* Current();
    static void Install(CurrencyTokens& presenter);
    // Takes the presenter away if it is the installed one.
    static void Remove(const CurrencyTokens& presenter);

    // Adds the amount, rounded half to even, to the loaded player's inventory. Warns and credits nothing
    // without a player or an item; true when the amount was credited.
    static bool AddToInventory(const ItemConfig* item, double amount);
    // Adds the amount as AddToInventory does and flies its tokens through
    // the installed presenter; without one, onComplete runs at once. Warns, credits nothing and never runs
    // onComplete without a player or an item. True when the amount was credited.
    static bool Credit(const ItemConfig* item, double amount, int tokens = 1, float scale = 1,
                       std::optional<engine::Vec2> fromScreenPoint = {},
                       std::function<void()> onComplete = {});
};
