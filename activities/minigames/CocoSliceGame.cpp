#include "activities/minigames/CocoSliceGame.h"

#include "activities/minigames/CocoSliceComponent.h"
#include "core/App.h"
#include "core/Events.h"
#include "core/GM.h"
#include "core/Log.h"
#include "economy/Economy.h"
#include "engine/Scene.h"
#include "presentation/effects/ParticleToTarget.h"
#include "presentation/minigames/UIMiniGamePopup.h"
#include "presentation/windows/WindowManager.h"

void CocoSliceGame::Play() {
    UIWindow* window = App::Windows ? App::Windows->Get(WindowID::MiniGameCocoSlicePopup) : nullptr;
    auto* popup = dynamic_cast<UIMiniGamePopup*>(window);
    if (!popup) {
        Log::Wrn("[MiniGames] The coconut slice has no start popup");
        return;
    }
    App::Windows->Open(popup->id);
    const engine::Ref<CocoSliceGame> self(this);
    popup->Set(
        [self] {
            if (self) self->StartGame(false);
        },
        [self] {
            if (self) self->StartGame(true);
        },
        [] { Events::OnMiniGameCancelled.Raise(); });
}

void CocoSliceGame::StartGame(bool boosted) {
    const CocoSliveConfig* coco = config.Get();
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

void CocoSliceGame::OnGameOver() {
    const engine::Ref<CocoSliceGame> self(this);
    scene.Leave(
        [self] {
            auto* game = engine::SceneManager::FindObjectOfType<CocoSliceComponent>();
            if (self && game) self->points_ = game->Points();
        },
        [self] {
            if (!self || !self->config) return;
            Events::OnMiniGameEnded.Raise(self->config->id);
            const GM* hub = GM::Instance();
            ParticleToTarget::PlayCurrency(hub ? hub->SoftCurrencyConfig() : nullptr,
                                           self->Payout(self->points_), 10);
        });
}

double CocoSliceGame::Payout(int points) const {
    const CocoSliveConfig* coco = config.Get();
    if (!coco) return 0;
    const float pct = boosted_ ? coco->adIpsPerPointPct : coco->normalIpsPerPointPct;
    return Economy::EarningPerSecond(false) * pct / 100 * points;
}
