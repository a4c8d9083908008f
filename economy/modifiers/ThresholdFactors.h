#pragma once

#include <cstdint>

#include "economy/balance/LevelThreshold.h"

// The compounded bonus of the level thresholds a building of some level has reached, as the one factor it
// multiplies production (or the cycle time) by. Kept as a list of the thresholds' levels with the factor
// reached at each, so that a building looks its level up instead of walking every threshold. Once per frame
// the balance's thresholds are compared with those the list was made from, and the list is made again when
// they differ; outside a running frame (frame 0) every read compares.
class ThresholdFactors {
public:
    static double Of(LevelThreshold::Type type, int level);
    // Moves whenever the list is made from thresholds that differ from the last ones.
    static uint64_t Revision();
};
