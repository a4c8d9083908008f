#pragma once

#include <functional>

class FishingConfig;

// One fish on the line: the fish darts up and down its track, the catch band rises while the reel is held
// and sinks when it is released, and the catch meter fills while the fish is inside the band and drains
// while it is not. The fish is caught once the meter has stayed full for half a second. Positions and the
// meter run from 0 to 1; the meter moves by a fixed step per frame.
class FishingRound {
public:
    static constexpr float kBandHalfWidth = 0.125f;
    static constexpr float kFullMeter = 0.99f;
    static constexpr float kCatchSeconds = 0.5f;
    static constexpr float kFirstTargetReach = 0.05f;
    // The fish and the band start slowly: the fish for two seconds, the band for one.
    static constexpr float kFishEasySeconds = 2;
    static constexpr float kBandEasySeconds = 1;

    FishingRound(const FishingConfig& config, float difficulty);

    // Whether the fish's next jump goes up; a fair coin unless a test or a fish's temper decides.
    std::function<bool()> jumpsUp;

    // Advances one frame of dt seconds; true on the frame the fish is caught (and on every later one).
    bool Step(float dt, bool holding);

    float FishPosition() const { return fishSliderValue_; }
    float FishTarget() const { return fishTarget_; }
    float BandPosition() const { return rangeSliderValue_; }
    float BandTarget() const { return rangeTarget_; }
    float Meter() const { return progressSliderValue_; }
    bool FishInBand() const;
    bool MeterFull() const { return progressSliderValue_ >= kFullMeter; }
    bool Caught() const { return catchTimer_ >= kCatchSeconds; }
    float Difficulty() const { return difficulty_; }

private:
    void MoveFish(float dt);
    void MoveBand(float dt, bool holding);
    float Range() const;

    const FishingConfig* config_;
    float difficulty_;
    bool firstTarget_ = true;
    bool firstTargetReached_ = false;
    float fishTarget_ = 0;
    float fishSliderValue_ = 0;
    float fishDirChangeTime_ = 0;
    float fishDirChangeTimer_ = 0;
    float rangeTarget_ = 0;
    float rangeSliderValue_ = 0;
    float progressSliderValue_ = 0.5f;
    float catchTimer_ = 0;
    float easyPeriodTimer_ = 0;
};
