#pragma once

#include <memory>

// What offline income needs from the buildings: the buildings' manager installs its own at start-up; until
// then the island produces nothing while the player is away.
class OfflineProduction {
public:
    virtual ~OfflineProduction() = default;

    // The income of the whole production cycles that fit into each bought building's cycle timer plus the
    // seconds; each timer moves on to the remainder. Costs the same for any number of seconds.
    virtual double CalculateProducedAmountInTime(int) { return 0; }
    // Like CalculateProducedAmountInTime, but each building keeps what it made in its own store.
    virtual void SkipTime(int) {}

    // The installed source; one that produces nothing until something is installed.
    static OfflineProduction& Current();
    // Replaces the installed source; nullptr goes back to the one that produces nothing.
    static void Install(std::unique_ptr<OfflineProduction> production);
};
