#pragma once

#include <memory>
#include <vector>

#include "economy/offline/BuildingIncome.h"

// What offline income needs from the buildings. The installed source is the loaded player's buildings; a
// test or a tool may install another.
class OfflineProduction {
public:
    virtual ~OfflineProduction() = default;

    // The income of the whole production cycles that fit into each bought building's cycle timer plus the
    // seconds, building by building; each timer moves on to the remainder. Costs the same for any number of
    // seconds.
    virtual std::vector<BuildingIncome> CalculateProducedAmountInTime(int seconds);
    // Like CalculateProducedAmountInTime, but each building keeps what it made in its own store.
    virtual void SkipTime(int seconds);

    // The installed source.
    static OfflineProduction& Current();
    // Replaces the installed source; nullptr goes back to the player's buildings.
    static void Install(std::unique_ptr<OfflineProduction> production);
};
