#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/WindowID.h"

class ItemConfig;

// What a finished mini-game brought the player, as its result card shows it before the island comes back.
struct MiniGameResult {
    // The game's configuration id.
    uint64_t gameId = 0;
    std::string headline;
    // What the player did, in the game's words.
    std::string detail;
    // The item paid and exactly the amount that went into the inventory; no item when the game paid nothing.
    const ItemConfig* item = nullptr;
    double credited = 0;
    // A window the card offers beside its button, opened once the island is back; none without a caption.
    WindowID linkWindow = WindowID::Upgrades;
    std::string linkCaption{};
};

// Shows the result card that ends a mini-game. The interface installs one while it is up; without one
// (headless rules, tests of the rules alone) the game goes on at once, as if the card had been dismissed.
class MiniGameResultPresenter {
public:
    virtual ~MiniGameResultPresenter() = default;

    // onDismissed runs once, when the player has taken the card away or it has gone by itself.
    virtual void Show(const MiniGameResult& result, std::function<void()> onDismissed) = 0;

    // The installed presenter; nullptr while there is none.
    static MiniGameResultPresenter* Current();
    static void Install(MiniGameResultPresenter& presenter);
    // Takes the presenter away if it is the installed one.
    static void Remove(const MiniGameResultPresenter& presenter);
    // Through the installed presenter, or straight to onDismissed without one.
    static void Present(const MiniGameResult& result, std::function<void()> onDismissed);
};
