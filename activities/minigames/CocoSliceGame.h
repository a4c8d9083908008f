#pragma once

#include "activities/minigames/CocoSliveConfig.h"
#include "activities/minigames/MiniGame.h"
#include "activities/minigames/MiniGameScene.h"
#include "core/config/ConfigRef.h"

class ItemConfig;

// The island side of the coconut slice: opens its popup, takes the player into the "coco_slice" scene and,
// when the game is over, back to the island with the score paid out in coins from the income per second.
class CocoSliceGame : public MiniGame {
public:
    static constexpr const char* kSceneName = "coco_slice";
    static constexpr const char* kPlacement = "minigame_coco_slice";

    ConfigRef<CocoSliveConfig> config;
    MiniGameScene scene{kSceneName};

    const MiniGamesConfig* Config() const override { return config.Get(); }
    void Play() override;
    void StartGame(bool boosted);

    bool Boosted() const { return boosted_; }
    // What a score pays at the current income: income per second × the share per point × the points.
    double Payout(int points) const;

private:
    void OnGameLoaded();
    void OnGameOver();
    void ReturnToIsland(const ItemConfig* coins, double credited);

    bool boosted_ = false;
    int points_ = 0;
};
