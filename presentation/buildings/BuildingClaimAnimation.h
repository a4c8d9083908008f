#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

// The little jump of a part of a building when its production is collected: a punch of its scale that
// settles back exactly where it began.
class BuildingClaimAnimation : public engine::Component {
public:
    float jumpUpDuration = 0.8f;
    engine::Ease jumpUpEase = engine::Ease::InOutQuart;
    float force = 0.11f;
    // Builds the jump once and replays it; without it the jump is built anew every time.
    bool cache = true;

    // Plays the jump from its start; index is the part's place among the building's parts.
    void Play(int index);

private:
    std::optional<engine::Tween> jump_;
};
