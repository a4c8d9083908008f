#pragma once

#include <sstream>
#include <string>
#include <string_view>

#include "core/Log.h"

// Brings a value read from a save back into what play can reach, with the warning
// "<what> was saved at <value>; it is <repaired> now". Returns whether it had to.
template <class T>
bool KeepSavedInRange(T& value, T low, T high, std::string_view what) {
    // Written so that NaN goes to the low end.
    const T repaired = !(value >= low) ? low : value > high ? high : value;
    if (repaired == value) return false;
    std::ostringstream text;
    text << what << " was saved at " << value << "; it is " << repaired << " now";
    Log::Wrn(text.str());
    value = repaired;
    return true;
}
