#pragma once

#include <cstdint>

#include "economy/modifiers/ModType.h"

// The player's skill and research modifiers of one type folded into the one factor they multiply a value by,
// taken once per frame for all types, so that each building's multipliers cost a few multiplications however
// many modifiers the player owns. The table is taken afresh on the next frame, when another source is
// installed or when the source's revision moves (a purchase, an unlock, a load); outside a running frame
// (frame 0) every read walks the modifiers live, as ModManager does.
class ModFactors {
public:
    // The factor of the skill modifiers, then the research modifiers, of that type; building types count only
    // the modifiers naming that building (0: no building, factor 1).
    static double Of(ModType type, uint64_t generatorId = 0);
};
