/*
 * Rolls once a second for each enabled, rested game and announces those that win, while Play opens
 * the game the player picked. The running state follows the games' own events: started sets
 * isPlaying_, ended and cancelled clear it, and while it is set nothing is offered or opened.
 */
#include "activities/minigames/MiniGamesManager.h"

#include <algorithm>
#include <string>

#include "activities/minigames/MiniGame.h"
#include "activities/minigames/MiniGamesConfig.h"
#include "core/App.h"
#include "core/Epoch.h"
#include "core/Events.h"
#include "core/Log.h"
#include "core/MRnd.h"
#include "core/Player.h"
#include "economy/modifiers/ModManager.h"
#include "services/analytics/AnalConsts.h"

void MiniGamesManager::Awake() {
    std::vector<MiniGame*> found;
    // Inactive objects are included because a game may switch itself off between rounds, as the
    // monster fight does.
    GameObject().GetComponentsInChildren(found, true);
    miniGames.assign(found.begin(), found.end());

    subscriptions_.push_back(Events::OnEverySecond.Add([this] { OfferGames(); }));
    subscriptions_.push_back(Events::OnMiniGameStarted.Add([this](uint64_t) { isPlaying_ = true; }));
    subscriptions_.push_back(Events::OnMiniGameEnded.Add([this](uint64_t) { OnGameEnded(); }));
    subscriptions_.push_back(Events::OnMiniGameCancelled.Add([this] { isPlaying_ = false; }));
}

void MiniGamesManager::OnDestroy() {
    subscriptions_.clear();
}

bool MiniGamesManager::CanPlay() const {
    return App::Player && App::Player->tutorial.IsCompleted() && !isPlaying_;
}

void MiniGamesManager::Play(uint64_t id) {
    // Play leaves isPlaying_ alone: an open start popup isn't yet a running game, and the flag
    // goes up with the started event.
    if (isPlaying_) return;
    auto found = std::find_if(miniGames.begin(), miniGames.end(), [id](const engine::Ref<MiniGame>& game) {
        return game && game->Config() && game->Config()->id == id;
    });
    if (found == miniGames.end()) {
        Log::Err("[MiniGames] No mini-game has the configuration " + std::to_string(id));
        return;
    }
    currentGame = *found;
    currentGame->Play();
    AnalConsts::MinigameStarted(currentGame->Config()->name);
}

void MiniGamesManager::OfferGames() {
    if (!CanPlay()) {
        Events::OnMiniGamesUnavailable.Raise();
        return;
    }
    const Timestamp now = Epoch::Timestamp();
    for (const engine::Ref<MiniGame>& game : miniGames) {
        const MiniGamesConfig* config = game ? game->Config() : nullptr;
        if (!config || !config->isEnabled) continue;
        const int elapsed = Epoch::Duration(game->lastPlayTimestamp, now);
        // With a delay of 60, a game that ended 59 seconds ago is passed over and one that ended
        // 60 seconds ago may roll.
        if (elapsed < config->minDelayBetweenGames) continue;
        const auto chance =
            static_cast<float>(ModManager::CalcAll(config->spawnChance, ModType::MiniGameSpawnRatio));
        if (MRnd::Roll(chance)) Events::OnMiniGameAvailable.Raise(config->id);
    }
}

void MiniGamesManager::OnGameEnded() {
    isPlaying_ = false;
    // The event's id isn't used: the end is booked on currentGame, so the time has to be stamped
    // before the reference is cleared.
    if (currentGame) currentGame->lastPlayTimestamp = Epoch::Timestamp();
    currentGame = nullptr;
}
