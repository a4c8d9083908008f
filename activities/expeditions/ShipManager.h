#pragma once

#include <cstdint>
#include <vector>

#include "activities/expeditions/Ship.h"
#include "core/data/DataHolder.h"

// The player's fleet: one record per kind of ship. Ships are only ever gained, never lost.
class ShipManager : public DataHolder<Ship, ShipConfig> {
public:
    // One more ship of that kind, then Events::OnShipsChanged; false (after the holder's warning) for a kind
    // without a record.
    bool AddNewShip(uint64_t id);
    // Owned ships in port, in holder order.
    std::vector<Ship*> GetAvailable();
    // Ships out on an expedition, in holder order.
    std::vector<Ship*> GetOnExpedition();
    // The crew the ships that are out occupy.
    int GetActiveCrewCount();
};
