#pragma once

#include <vector>

#include "activities/minigames/MiniGame.h"
#include "activities/minigames/MonsterFightConfig.h"
#include "core/WindowID.h"
#include "core/config/ConfigRef.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Signal.h"
#include "engine/routine/Routine.h"

namespace engine {
struct RaycastHit;
class SceneObject;
}  // namespace engine

class MonsterFightDisplay;

// The monster fight on the island: for a few seconds every tap on the map hits the monster and earns a share
// of the income per second; when the time is up the monster dies and the earnings, plus a flat bonus, are
// paid out. The camera flies to the monster for the fight and back afterwards.
class MiniGameMonsterFight : public MiniGame {
public:
    static constexpr double kEndBonus = 10;

    ConfigRef<MonsterFightConfig> config;
    engine::Ref<MonsterFightDisplay> ui;
    engine::Ref<engine::SceneObject> monster;
    // Windows left open during the fight; every other open window is put away and comes back afterwards.
    std::vector<WindowID> windowsToStay;
    // Seconds the camera takes to fly to the monster and back.
    float cameraFlightSeconds = 0.6f;

    const MiniGamesConfig* Config() const override { return config.Get(); }
    void Play() override;
    // What one tap earns at an income per second and a per-tap share: the share plus one, through the
    // mini-game profit modifiers.
    static double TapGain(double earningPerSecond, float pctPerTap);
    // Starts the fight; taps count from now on.
    void SetGame(bool boosted);

    bool GameActive() const { return gameActive_; }
    double AmountEarned() const { return amountEarned_; }
    int Hits() const { return hits_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnTap(const engine::RaycastHit& hit);
    engine::Routine Prepare();
    engine::Routine TimeEnd();
    // Moves the main camera to a place in its parent's space; its height stays.
    engine::Routine FlyCamera(engine::Vec3 localTarget);
    // Where the camera goes to look straight down on a world point.
    engine::Vec3 CameraPlaceOver(engine::Vec3 world) const;
    void ShakeCamera(float seconds, float power);

    bool gameActive_ = false;
    bool boosted_ = false;
    bool cameraFlying_ = false;
    bool returned_ = false;
    bool resultOnShow_ = false;
    double amountEarned_ = 0;
    int hits_ = 0;
    double earningPerSecond_ = 0;
    engine::Vec3 cameraStart_;
    std::vector<WindowID> windowsToShowAfterGame_;
    engine::Subscription mapTapped_;
};
