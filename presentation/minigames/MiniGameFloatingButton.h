#pragma once

#include <cstdint>

#include "engine/Object.h"
#include "engine/Signal.h"
#include "presentation/windows/FloatingButton.h"

class MiniGamesManager;

// The button floating over the map that offers one mini-game: it opens when the manager offers the game,
// closes when no game can be offered, and starts the game's popup when clicked.
class MiniGameFloatingButton : public FloatingButton {
public:
    // The configuration id of the game it offers.
    uint64_t gameId = 0;
    engine::Ref<MiniGamesManager> manager;

    void OnClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Subscription available_;
    engine::Subscription unavailable_;
    engine::Subscription click_;
};
