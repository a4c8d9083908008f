#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "activities/minigames/CocoSliceScore.h"
#include "activities/minigames/CocoSliveConfig.h"
#include "activities/minigames/Coconut.h"
#include "core/MonoBase.h"
#include "core/config/ConfigRef.h"
#include "engine/Math.h"
#include "engine/Signal.h"

namespace engine {
struct FingerGesture;
}

// The coconut slice itself, in its own scene: throws coconuts from the spawn points, moves the blade with the
// finger, slices every coconut the blade's path crosses while it moves fast enough, keeps the score and the
// clock, and hands over to the island when the time is up. Playfield units are those of the 1080×1920
// reference screen, y up, laid out by the object's rectangle.
class CocoSliceComponent : public MonoBase {
public:
    struct SpawnPoint {
        engine::Vec2 position;
        // Degrees from straight up, positive to the left.
        float angle = 0;
    };
    // A sliced coconut's half, falling freely.
    struct Half {
        Coconut flight;
        // −1 for the left half, +1 for the right.
        float side = 1;
        // The cut's direction in degrees, for drawing.
        float cutAngle = 0;
    };
    // The "+10" that rises where a coconut was sliced.
    struct PointsPopup {
        engine::Vec2 position;
        int points = 0;
        double shownAt = 0;
    };

    static constexpr double kCoconutLifetime = 5;
    static constexpr double kHalfLifetime = 3;
    static constexpr double kPopupLifetime = 1;
    static constexpr double kTrailSeconds = 0.15;
    static constexpr double kEndDelaySeconds = 1;

    ConfigRef<CocoSliveConfig> config;
    std::vector<SpawnPoint> spawnPoints;
    // The blade cuts only while the finger moves faster than this, in playfield units per second.
    float minCuttingSpeed = 150;

    // Starts a game of the given length; onEnd runs once when it is over (or at once on the quit button).
    void Init(int seconds, std::function<void()> onEnd);
    // The quit button.
    void OnClickEndGame();
    // The island takes the score: the clock, the throws and the slicing stop, and the points are handed over.
    int TakePoints();
    void RunSpawner() { spawning_ = true; }
    void StopSpawner() { spawning_ = false; }
    // Throws a coconut now.
    void Throw(Coconut coconut);

    // Screen pixels to playfield units and back.
    engine::Vec2 ToPlayfield(engine::Vec2 screen) const;
    engine::Vec2 ToScreen(engine::Vec2 playfield) const;
    float PixelsPerUnit() const;

    int Points() const { return score_.points; }
    const CocoSliceScore& Score() const { return score_; }
    bool IsPlaying() const { return play_; }
    const std::string& TimerText() const { return timerText_; }
    const std::vector<Coconut>& Coconuts() const { return coconuts_; }
    const std::vector<Half>& Halves() const { return halves_; }
    const std::vector<PointsPopup>& Popups() const { return popups_; }
    // The blade's recent path, oldest first, with the game time of each point.
    const std::vector<std::pair<engine::Vec2, double>>& Trail() const { return trail_; }
    bool IsCutting() const { return isCutting_; }
    // The combo on show and where; nothing while it is hidden.
    bool ComboShown() const { return comboShown_; }
    engine::Vec2 ComboPosition() const { return comboPosition_; }
    double ComboShownAt() const { return comboShownAt_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Reset();
    void TimeEnd();
    void RunEnd();
    void ThrowFromSpawnPoint();
    double NextThrowDelay() const;
    void OnSliceHit(engine::Vec3 position);
    void OnBladeDown(const engine::FingerGesture& finger);
    void OnBladeHeld(const engine::FingerGesture& finger);
    void OnBladeUp(const engine::FingerGesture& finger);
    void Slice(size_t index, engine::Vec2 bladePosition);

    CocoSliceScore score_;
    double timer_ = 0;
    bool play_ = false;
    bool pointsTaken_ = false;
    bool spawning_ = false;
    double nextThrowIn_ = 0;
    std::string timerText_ = "0";
    std::function<void()> onEnd_;

    std::vector<Coconut> coconuts_;
    std::vector<Half> halves_;
    std::vector<PointsPopup> popups_;
    bool comboShown_ = false;
    engine::Vec2 comboPosition_;
    double comboShownAt_ = 0;

    int bladeFinger_ = -1;
    bool isCutting_ = false;
    engine::Vec2 previousPosition_;
    std::vector<std::pair<engine::Vec2, double>> trail_;

    std::vector<engine::Subscription> subscriptions_;
};
