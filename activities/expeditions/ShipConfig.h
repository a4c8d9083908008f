#pragma once

#include <string>

#include "core/config/ScriptableConfig.h"
#include "core/items/ItemConfig.h"

// One kind of ship the player can own and send on expeditions: how much crew it takes and how fast it sails.
class ShipConfig : public ScriptableConfig {
public:
    std::string title;
    std::string icon;
    // Chooses the background of the ship's icon.
    ItemConfig::Quality quality = ItemConfig::Quality::Common;
    // Crew members the ship occupies while it is out.
    int requiredCrew = 10;
    // An expedition's run time is divided by it.
    float baseSpeed = 1;

    void DescribeFields(FieldVisitor& fields) override;
    bool Validate(const MasterConfig& content, std::string& error) const override;
};
