/*
 * Leads the player from the start popup into the fishing scene and back. Accepting the popup
 * enters the scene, where the controller found there is handed a callback for the end of the
 * session. That callback leaves the scene, and the ended event follows from the callback given to
 * Leave. Callbacks that need the game hold a reference and test it, as the game may be gone by the
 * time they run.
 */
#include "activities/minigames/FishingGame.h"

#include "activities/minigames/FishingController.h"
#include "core/App.h"
#include "core/Events.h"
#include "core/Log.h"
#include "engine/Scene.h"

void FishingGame::Play() {
    const engine::Ref<FishingGame> self(this);
    const bool offered = App::Windows && App::Windows->OfferMiniGame(
                                             WindowID::MiniGameFishingPopup,
                                             [self] {
                                                 if (self) self->StartGame();
                                             },
                                             nullptr, [] { Events::OnMiniGameCancelled.Raise(); });
    if (!offered) Log::Wrn("[MiniGames] Fishing has no start popup");
}

void FishingGame::StartGame() {
    const FishingConfig* fishing = config.Get();
    // Checked before entering, because the started event below needs the config's id.
    if (!fishing) return;
    const engine::Ref<FishingGame> self(this);
    scene.Enter(
        [self] {
            if (self) self->OnGameLoaded();
        },
        [] {
            if (auto* controller = engine::SceneManager::FindObjectOfType<FishingController>()) {
                controller->OnGameLoaded();
            }
        });
    // Raised once Enter has returned and tied to neither of its callbacks.
    Events::OnMiniGameStarted.Raise(fishing->id);
}

void FishingGame::OnGameLoaded() {
    auto* controller = engine::SceneManager::FindObjectOfType<FishingController>();
    if (!controller) {
        Log::Err("[MiniGames] The fishing scene has no fishing controller in it");
        return;
    }
    const engine::Ref<FishingGame> self(this);
    // This is the link back: the controller knows nothing of the game beyond this function.
    controller->Initialize([self] {
        if (self) self->OnGameOver();
    });
}

void FishingGame::OnGameOver() {
    const engine::Ref<FishingGame> self(this);
    scene.Leave(nullptr, [self] {
        // The config is tested again here, since the round and the scene change lie in between.
        if (self && self->config) Events::OnMiniGameEnded.Raise(self->config->id);
    });
}
