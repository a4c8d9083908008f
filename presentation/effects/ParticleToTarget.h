#pragma once

#include <functional>
#include <optional>

#include "core/MonoBase.h"
#include "core/items/CurrencyTokens.h"
#include "engine/Math.h"
#include "engine/Object.h"

class ItemConfig;

// The reward fly effect: when the main screen is up, sends coin tokens from around a point to the currency
// counter, each pulsing the counter as it lands. The tokens are decoration only: the credit never waits for
// them, and a credit made elsewhere (a reward claimed by the rules) flies the same tokens without being
// counted twice.
class ParticleToTarget : public MonoBase, public CurrencyTokens {
public:
    // The counters the tokens fly to; set by the main screen.
    engine::Ref<engine::SceneObject> softCurrencyTarget;
    engine::Ref<engine::SceneObject> hardCurrencyTarget;

    // Credits the amount through CurrencyTokens::Credit, which flies the tokens (at most one per whole unit,
    // none below 1) from the screen point, or from around the middle of the screen, to the counter of that
    // currency. onComplete runs when the last token lands, or at once when none flies. Warns and credits
    // nothing without a player or an item.
    static void PlayCurrency(const ItemConfig* item, double amount, int tokens = 1, float scale = 1,
                             std::optional<engine::Vec2> fromScreenPoint = {},
                             std::function<void()> onComplete = {});
    // Only the tokens, for an amount that is already in the inventory: the counter shows it already, so
    // nothing is credited again. The same tokens, target and completion as PlayCurrency.
    static void FlyCurrency(const ItemConfig& item, double amount, int tokens, float scale = 1,
                            std::optional<engine::Vec2> fromScreenPoint = {},
                            std::function<void()> onComplete = {});
    // The same towards any element of the interface.
    static void Play(int tokens, engine::SceneObject& target, const ItemConfig* item, double amount,
                     std::function<void()> onComplete = {});

    // The effect of the scene; nullptr while no main screen is up (headless rules, tests without a screen).
    static ParticleToTarget* Current();
    int FlyingTokens() const;

    void Fly(const ItemConfig& item, double amount, int tokens, float scale,
             std::optional<engine::Vec2> fromScreenPoint, std::function<void()> onComplete) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Flight;
    void Launch(int tokens, engine::SceneObject& target, const ItemConfig& item, double amount, float scale,
                std::optional<engine::Vec2> fromScreenPoint, std::function<void()> onComplete);
};
