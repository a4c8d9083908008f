/*
 * Takes the player from the start offer through the slicing scene to the payout and back to the
 * island. Play offers a normal or boosted game, StartGame enters the scene, and OnGameLoaded
 * starts the round with OnGameOver as its end. OnGameOver credits the score and presents the
 * result, whose callback leaves the scene. The boost chosen at the start is kept in boosted_ until
 * Payout reads it. Callbacks into this object hold an engine::Ref and do nothing once it is gone.
 */
#include "activities/minigames/CocoSliceGame.h"

#include <string>

#include "activities/minigames/CocoSliceComponent.h"
#include "activities/minigames/MiniGamePayout.h"
#include "core/App.h"
#include "core/Events.h"
#include "core/GM.h"
#include "core/Log.h"
#include "core/MiniGameResultPresenter.h"
#include "economy/Economy.h"
#include "engine/Scene.h"

void CocoSliceGame::Play() {
    const engine::Ref<CocoSliceGame> self(this);
    const bool offered = App::Windows && App::Windows->OfferMiniGame(
                                             WindowID::MiniGameCocoSlicePopup,
                                             [self] {
                                                 if (self) self->StartGame(false);
                                             },
                                             [self] {
                                                 if (self) self->StartGame(true);
                                             },
                                             [] { Events::OnMiniGameCancelled.Raise(); });
    if (!offered) Log::Wrn("[MiniGames] The coconut slice has no start popup");
}

void CocoSliceGame::StartGame(bool boosted) {
    const CocoSliveConfig* coco = config.Get();
    // Without a configuration no scene is entered and no start is announced.
    if (!coco) return;
    boosted_ = boosted;
    const engine::Ref<CocoSliceGame> self(this);
    scene.Enter([self] {
        if (self) self->OnGameLoaded();
    });
    Events::OnMiniGameStarted.Raise(coco->id);
}

void CocoSliceGame::OnGameLoaded() {
    auto* game = engine::SceneManager::FindObjectOfType<CocoSliceComponent>();
    const CocoSliveConfig* coco = config.Get();
    if (!game || !coco) {
        Log::Err("[MiniGames] The coconut slice scene has no game in it");
        return;
    }
    const engine::Ref<CocoSliceGame> self(this);
    game->Init(coco->duration, [self] {
        if (self) self->OnGameOver();
    });
}

// The score is taken and paid at once, so the card shows exactly what the player got; the tokens fly to the
// counter once the island is back.
void CocoSliceGame::OnGameOver() {
    const CocoSliveConfig* coco = config.Get();
    auto* game = engine::SceneManager::FindObjectOfType<CocoSliceComponent>();
    if (!coco) return;
    // Stops further slicing as well as reading the score; a missing component counts as 0 points,
    // and the result is still presented.
    points_ = game ? game->TakePoints() : 0;
    const GM* hub = GM::Instance();
    const ItemConfig* coins = hub ? hub->SoftCurrencyConfig() : nullptr;
    const double credited = minigame_payout::Credit(coins, Payout(points_));
    const engine::Ref<CocoSliceGame> self(this);
    MiniGameResultPresenter::Present(
        {coco->id, points_ > 0 ? "Well sliced!" : "Not one coconut!",
         std::to_string(points_) + (points_ == 1 ? " point" : " points"), coins, credited},
        [self, coins, credited] {
            if (self) self->ReturnToIsland(coins, credited);
        });
}

void CocoSliceGame::ReturnToIsland(const ItemConfig* coins, double credited) {
    const engine::Ref<CocoSliceGame> self(this);
    // Configurations live for the whole run.
    scene.Leave(nullptr, [self, coins, credited] {
        // Guards only the event and the flying tokens; the player was already credited in
        // OnGameOver.
        if (!self || !self->config) return;
        Events::OnMiniGameEnded.Raise(self->config->id);
        minigame_payout::FlyTokens(coins, credited, 10);
    });
}

// Each point is worth a percentage of one second's earnings, and a boost only swaps that
// percentage. Earning 200 per second at 5 percent, 12 points pay 200 × 5 / 100 × 12 = 120.
double CocoSliceGame::Payout(int points) const {
    const CocoSliveConfig* coco = config.Get();
    if (!coco) return 0;
    const float pct = boosted_ ? coco->adIpsPerPointPct : coco->normalIpsPerPointPct;
    return Economy::EarningPerSecond(false) * pct / 100 * points;
}
