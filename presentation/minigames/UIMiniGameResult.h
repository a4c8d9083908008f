#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/MiniGameResultPresenter.h"
#include "core/MonoBase.h"
#include "engine/Object.h"
#include "engine/Signal.h"

namespace engine {
class Text;
}

// One result card on the screen: the headline, what the player did and what it paid; it goes when its button
// is pressed or by itself after a few seconds, and then lets the game go on.
class UIMiniGameResultCard : public MonoBase {
public:
    // Real seconds the card stays when nobody presses its button.
    static constexpr float kShowSeconds = 4;

    engine::Ref<engine::Text> headlineText;
    engine::Ref<engine::Text> detailText;
    // The amount paid; hidden when the game paid nothing.
    engine::Ref<engine::Text> amountText;

    void Open(std::function<void()> onDismissed);
    // Takes the card away and lets the game go on; only the first call counts.
    void Dismiss();

protected:
    void Update() override;

private:
    std::function<void()> onDismissed_;
    float shownFor_ = 0;
};

// Shows the result card that ends every mini-game, in the colours of the game, on top of the scene the game
// is played in (the island for the fight, the game's own scene for the others). A card's link opens its
// window once the game has ended.
class UIMiniGameResult : public MonoBase, public MiniGameResultPresenter {
public:
    void Show(const MiniGameResult& result, std::function<void()> onDismissed) override;

    // The card on show; nullptr when there is none.
    UIMiniGameResultCard* Card() const { return card_.Get(); }
    // Below this the card writes a credit digit by digit ("4,692"), so it says exactly what was paid; above
    // it in the game's short form with a suffix.
    static constexpr double kExactBelow = 1e9;

    // How a credited amount reads on the card.
    static std::string AmountText(double amount);
    // The same after the currency's icon.
    static std::string AmountLabel(const ItemConfig& item, double amount);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<UIMiniGameResultCard> card_;
    // The window a card's link asked for, opened when the game has ended and the island is back.
    std::optional<WindowID> openAfterGame_;
    engine::Subscription gameEnded_;
};
