#pragma once

#include <cstdint>
#include <vector>

#include "core/Epoch.h"
#include "core/config/Fields.h"
#include "engine/Object.h"

class ItemConfig;

// One entry of the inventory: how many of one item the player holds, and at which level.
class Item {
public:
    int level = 1;
    double amount = 0;
    uint64_t configID = 0;
    // Reserved: kept in the save file, not used by the game.
    Timestamp obtainTimestamp = 0;
    // The moment the entry expires; 0 means never.
    Timestamp endTimestamp = 0;
    // Reserved: kept in the save file, not used by the game.
    std::vector<uint64_t> slots;

    // The item's configuration from the item database, cached; nullptr when no item has configID.
    ItemConfig* Config() const;

    void DescribeFields(FieldVisitor& fields);

private:
    mutable engine::Ref<ItemConfig> config_;
};
