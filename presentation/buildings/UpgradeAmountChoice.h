#pragma once

#include <string>

#include "economy/generators/UpgradeAmount.h"
#include "engine/Signal.h"

// The player's choice of how many levels one press on an upgrade panel buys, kept in the settings between
// sessions. The upgrade mode's bar changes it; the panels show and buy what it says.
class UpgradeAmountChoice {
public:
    static UpgradeAmount Current();
    // ×1, ×10, ×100, Max, then ×1 again.
    static void Next();
    static std::string Caption(UpgradeAmount amount);
    // Heard by the panels when the choice changes.
    static engine::Signal<>& Changed();
};
