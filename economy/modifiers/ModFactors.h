#pragma once

#include <cstdint>

#include "economy/modifiers/ModType.h"

// The player's skill and research modifiers of one type folded into the one factor they multiply a value by,
// kept for all types, so that each building's multipliers cost a few multiplications however many modifiers
// the player owns. Once per frame the owned modifiers (which, their kinds, percentages and levels) are
// compared with those the table was made from, and the table is made again when they differ; outside a
// running frame (frame 0) every read compares.
class ModFactors {
public:
    // The factor of the skill modifiers, then the research modifiers, of that type; building types count only
    // the modifiers naming that building (0: no building, factor 1).
    static double Of(ModType type, uint64_t generatorId = 0);
    // Moves whenever the table is made from modifiers that differ from the last ones.
    static uint64_t Revision();
};
