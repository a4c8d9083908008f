#pragma once

#include <memory>

// The skill and research modifiers that raise the double-profits factor: the economy installs its own
// (ModManager) at start-up; until then the factor stays as it is.
class BoostModifiers {
public:
    virtual ~BoostModifiers() = default;

    virtual double ApplyDoubleProfitsBonus(double factor) const { return factor; }

    // The installed modifiers; ones that change nothing until something is installed.
    static BoostModifiers& Current();
    // Replaces the installed modifiers; nullptr goes back to the ones that change nothing.
    static void Install(std::unique_ptr<BoostModifiers> modifiers);
};
