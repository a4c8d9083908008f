#pragma once

#include <cstdint>

#include "activities/expeditions/ShipConfig.h"
#include "core/data/BaseData.h"

// The player's record of one kind of ship: how many they own and the expedition it is on.
class Ship : public BaseData<ShipConfig> {
public:
    // 0: not owned. Several of a kind still sail as one ship.
    int amount = 0;
    // The expedition the ship is on; 0 while it is in port.
    uint64_t expeditionID = 0;

    bool IsActive() const { return amount > 0; }
    bool IsOnExpedition() const { return expeditionID != 0; }
    // The crew it takes while out; 0 without a configuration.
    int RequiredCrew() const;

    void DescribeFields(FieldVisitor& fields) override;
};
