#pragma once

#include <functional>

#include "core/MonoBase.h"
#include "engine/Math.h"
#include "engine/tween/Ease.h"

// The coin that jumps out of a claim bubble when the building is collected: up to one side, down a little
// way back, then it shrinks away.
class UIClaimCoinBounceTween : public MonoBase {
public:
    // Canvas units: the sideways reach of the jump, how far the fall drifts back toward the start, the
    // height of the jump and its random spread.
    float xOffsetUp = 0;
    float xOffsetDown = 0;
    float height = 0;
    float heightOffset = 0;
    float durationUp = 0;
    float durationDown = 0;
    float durationScaleDown = 0;
    engine::Ease easeUp = engine::Ease::OutQuad;
    engine::Ease easeDown = engine::Ease::InQuad;
    engine::Ease easeScaleDown = engine::Ease::InBack;

    // Shows the coin at the position (canvas units in its parent) and plays the bounce; onEnd comes once
    // the coin has shrunk away and hidden. A bounce still playing is cut short without its onEnd.
    void Play(engine::Vec2 position, std::function<void()> onEnd);

    // A hidden coin under the parent, placed from the parent's lower-left corner.
    static UIClaimCoinBounceTween* Create(engine::SceneObject& parent);
};
