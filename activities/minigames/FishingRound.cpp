/*
 * Simulates the contest between a darting fish and the player's band on a track from 0 to 1. Each
 * step moves the fish, then the band, then raises or lowers the catch meter by whether they
 * overlap. The catch counts once the meter has stayed full for long enough, and from then on the
 * round stands still.
 */
#include "activities/minigames/FishingRound.h"

#include <algorithm>
#include <cmath>

#include "activities/minigames/FishingConfig.h"
#include "core/MRnd.h"
#include "engine/Math.h"

// The random direction is a replaceable function, and the clamp keeps the curves within their two
// ends.
FishingRound::FishingRound(const FishingConfig& config, float difficulty)
    : jumpsUp([] { return MRnd::Roll(50); }),
      config_(&config),
      difficulty_(std::clamp(difficulty, 0.f, 1.f)) {}

float FishingRound::Range() const {
    // Both ends are drawn anew on every jump, then mixed by the difficulty.
    const auto easiest =
        static_cast<float>(MRnd::RandomRange(0.0, static_cast<double>(config_->range.easiest)));
    // Draws of 0.2 and 0.6 at difficulty 0.5 give a jump of 0.4.
    const auto hardest =
        static_cast<float>(MRnd::RandomRange(0.0, static_cast<double>(config_->range.hardest)));
    return engine::Lerp(easiest, hardest, difficulty_);
}

bool FishingRound::FishInBand() const {
    return rangeSliderValue_ - kBandHalfWidth <= fishSliderValue_ &&
           fishSliderValue_ <= rangeSliderValue_ + kBandHalfWidth;
}

bool FishingRound::Step(float dt, bool holding) {
    if (Caught()) return true;
    // The fish goes first because it advances easyPeriodTimer_, which the band reads for its own
    // slow start.
    MoveFish(dt);
    MoveBand(dt, holding);
    // A fixed amount per call, not scaled by dt: at 0.0015 an empty meter takes 667 steps in the
    // band to fill.
    const float step =
        FishInBand() ? config_->progressUpSpeed.At(difficulty_) : -config_->progressDownSpeed.At(difficulty_);
    progressSliderValue_ = std::clamp(progressSliderValue_ + step, 0.f, 1.f);
    // One step below full starts the wait again, so the full time has to be unbroken.
    catchTimer_ = MeterFull() ? catchTimer_ + dt : 0;
    return Caught();
}

void FishingRound::MoveFish(float dt) {
    fishDirChangeTimer_ += dt;
    easyPeriodTimer_ += dt;
    // The first pass sends the fish to the middle. Later passes leave that target alone until the
    // fish is found close to it at the end of a period; from that same pass on, each period brings
    // a jump.
    if (firstTarget_ || fishDirChangeTimer_ >= fishDirChangeTime_) {
        if (!firstTarget_ && !firstTargetReached_ &&
            std::abs(fishTarget_ - fishSliderValue_) < kFirstTargetReach) {
            firstTargetReached_ = true;
        }
        fishDirChangeTimer_ = 0;
        if (firstTargetReached_) fishTarget_ += jumpsUp() ? Range() : -Range();
        if (firstTarget_) {
            firstTarget_ = false;
            fishTarget_ = 0.5f;
        }
        // A jump past an end is cut short: 0.9 + 0.3 becomes 1.
        fishTarget_ = std::clamp(fishTarget_, 0.f, 1.f);
        fishDirChangeTime_ = config_->dirChangeTime.At(difficulty_);
    }
    // In the opening seconds the elapsed time itself is the multiplier, so the speed builds up
    // from zero.
    const float speed = easyPeriodTimer_ < kFishEasySeconds ? easyPeriodTimer_ * config_->fishSliderSpeed
                                                            : config_->fishSliderSpeed;
    // Capped at 1 so that a long frame lands on the target instead of beyond it.
    const float factor = std::clamp(speed * dt, 0.f, 1.f);
    fishSliderValue_ = std::clamp(engine::Lerp(fishSliderValue_, fishTarget_, factor), 0.f, 1.f);
}

void FishingRound::MoveBand(float dt, bool holding) {
    float speed = holding ? config_->bandRiseSpeed : -config_->bandSinkSpeed;
    if (easyPeriodTimer_ < kBandEasySeconds) speed *= easyPeriodTimer_;
    rangeTarget_ = std::clamp(rangeTarget_ + dt * speed, 0.f, 1.f);
    const float factor = std::clamp(dt * config_->rangeSliderSpeed, 0.f, 1.f);
    // The centre stays half a width from either end, while its target may run on to 0 or 1. After
    // a long hold the target must first come back past the centre before the band turns round.
    rangeSliderValue_ =
        std::clamp(engine::Lerp(rangeSliderValue_, rangeTarget_, factor), kBandHalfWidth, 1 - kBandHalfWidth);
}
