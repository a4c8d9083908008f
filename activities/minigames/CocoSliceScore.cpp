/*
 * Grows or resets the combo on a slice, then pays for it.
 */
#include "activities/minigames/CocoSliceScore.h"

#include <algorithm>

CocoSliceScore::Slice CocoSliceScore::Hit(double time) {
    comboCounter = ComboExpired(time) ? 0 : comboCounter + 1;
    // Set after the expiry check, which needs the previous slice's time.
    lastHitTime = time;
    const int gained = std::max(comboCounter, 1) * kPointsPerSlice;
    points += gained;
    return {gained, comboCounter};
}
