#pragma once

#include "activities/minigames/FishingConfig.h"
#include "activities/minigames/MiniGame.h"
#include "activities/minigames/MiniGameScene.h"
#include "core/config/ConfigRef.h"

// The island side of fishing: opens its popup, takes the player into the "go_fishing" scene and back. A
// catch pays nothing; finishing counts as a mini-game played.
class FishingGame : public MiniGame {
public:
    static constexpr const char* kSceneName = "go_fishing";

    ConfigRef<FishingConfig> config;
    MiniGameScene scene{kSceneName, MiniGameScene::Interface::SwitchOff};

    const MiniGamesConfig* Config() const override { return config.Get(); }
    void Play() override;
    void StartGame();

private:
    void OnGameLoaded();
    void OnGameOver();
};
