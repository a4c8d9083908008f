#pragma once

#include <cstdint>
#include <vector>

#include "core/MonoBase.h"
#include "engine/Object.h"
#include "engine/Signal.h"

class MiniGame;

// Decides every second which mini-games are on offer, starts the one the player picks and follows each game
// from its start to its end. The games are the components below it.
class MiniGamesManager : public MonoBase {
public:
    // Every game below the manager, inactive ones included, in hierarchy order.
    std::vector<engine::Ref<MiniGame>> miniGames;
    // The game last chosen through Play, until it ends.
    engine::Ref<MiniGame> currentGame;

    bool IsPlaying() const { return isPlaying_; }
    // The tutorial is over and no game is running.
    bool CanPlay() const;
    // Opens the start popup of the game with this configuration id; ignored while a game runs.
    void Play(uint64_t id);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OfferGames();
    void OnGameEnded();

    bool isPlaying_ = false;
    std::vector<engine::Subscription> subscriptions_;
};
