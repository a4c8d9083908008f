#pragma once

#include "activities/minigames/FishingController.h"
#include "activities/minigames/FishingRound.h"
#include "engine/Math.h"
#include "engine/input/Input.h"

// Plays a fishing fight as a player does: the finger holds the reel while the band is below the fish and
// lets go while it is above, a frame at a time, for at most a minute; then the finger is lifted.
template <class StepFrame>
void ReelByHand(const FishingController& controller, engine::Vec2 reel, StepFrame step) {
    bool fingerDown = false;
    for (int frame = 0; frame < 60 * 60 && controller.CurrentMode() == FishingController::Mode::Attack;
         ++frame) {
        const FishingRound& round = *controller.Round();
        const bool wantUp = round.BandTarget() < round.FishPosition();
        if (wantUp != fingerDown) {
            wantUp ? engine::Input::FingerDown(1, reel) : engine::Input::FingerUp(1, reel);
            fingerDown = wantUp;
        }
        step();
    }
    engine::Input::FingerUp(1, reel);
}
