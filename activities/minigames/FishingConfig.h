#pragma once

#include <string>
#include <vector>

#include "activities/minigames/MiniGamesConfig.h"
#include "engine/tween/Ease.h"

// Fishing: the fish that may bite, how each one's difficulty shapes its darting and the catch meter, how
// fast the catch band moves, and the slow motion at the catch.
class FishingConfig : public MiniGamesConfig {
public:
    // A value that runs linearly from the easiest fish (difficulty 0) to the hardest (difficulty 1).
    struct Curve {
        float easiest = 0;
        float hardest = 0;

        float At(float difficulty) const;
        void DescribeFields(FieldVisitor& fields);
    };

    struct Fish {
        std::string name;
        // 0 … 1.
        float difficulty = 0;

        void DescribeFields(FieldVisitor& fields);
    };

    // The largest jump of the fish's target; each jump is a uniform draw up to it at both ends of the curve.
    Curve range{0.25f, 1};
    // Seconds between two jumps.
    Curve dirChangeTime{0.4f, 0.4f};
    // Catch-meter gain and loss per frame while the fish is inside the band or outside it.
    Curve progressUpSpeed{0.0015f, 0.001f};
    Curve progressDownSpeed{0.002f, 0.003f};
    // The band's rise while the reel is held and its sink while released, per second.
    float bandRiseSpeed = 1.2f;
    float bandSinkSpeed = 1;
    float fishSliderSpeed = 1;
    float rangeSliderSpeed = 1;
    // The slow motion at the catch, in real seconds.
    engine::Ease freezEaze = engine::Ease::OutQuad;
    float freezeDely = 0.1f;
    float freezeDur = 0.4f;
    float freezeEndTimeValue = 0.2f;
    engine::Ease unfreezeEase = engine::Ease::InQuad;
    float unfreezeDelay = 0.3f;
    float unfreezeDur = 0.4f;
    std::vector<Fish> fishes;
    // The production bonus, in percent, that each kind of fish caught at least once adds for good.
    float collectionBonusPct = 1;

    void DescribeFields(FieldVisitor& fields) override;
    bool Validate(const MasterConfig& content, std::string& error) const override;
};
