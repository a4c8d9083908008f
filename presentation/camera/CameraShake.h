#pragma once

#include "core/MonoBase.h"
#include "engine/tween/Ease.h"

// Shakes the camera's object around where it rests, for a bump when a building is built or a threshold is
// crossed; with reduced motion chosen it keeps still.
class CameraShake : public MonoBase {
public:
    engine::Ease ease = engine::Ease::OutQuad;
    // World units the camera moves per unit of shake power.
    float unitsPerPower = 0.12f;

    // Ends any running shake where it began, then shakes for that long.
    void Shake(float seconds, float power);
    // Shakes the main camera, when it has a shake.
    static void ShakeMain(float seconds, float power);
};
