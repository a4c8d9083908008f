#pragma once

#include "economy/balance/LevelThreshold.h"

// The compounded bonus of the level thresholds a building of some level has reached, as the one factor it
// multiplies production (or the cycle time) by. Taken once per frame from the balance, as a list of the
// thresholds' levels with the factor reached at each, so that a building looks its level up instead of
// walking every threshold; outside a running frame (frame 0) every read walks the thresholds live.
class ThresholdFactors {
public:
    static double Of(LevelThreshold::Type type, int level);
};
