#pragma once

#include <memory>
#include <vector>

#include "core/config/ConfigRef.h"
#include "core/config/ScriptableConfig.h"
#include "core/items/ItemConfig.h"
#include "core/rewards/Reward.h"

// The game-wide settings that belong to no single feature: which items are the two currencies, what a new
// player starts with and how often a running game saves.
class GameConfig : public ScriptableConfig {
public:
    // The currency buildings produce and most things cost.
    ConfigRef<ItemConfig> softCurrency;
    // The rare currency that buys time skips.
    ConfigRef<ItemConfig> hardCurrency;
    // Granted directly, in order, once when a new player is created.
    std::vector<std::unique_ptr<Reward>> startingItems;
    // Seconds of play between two saves of a running game, so that a killed process loses at most this much.
    float autosaveSeconds = 30;
    // Shorter intervals would write the save many times a second.
    static constexpr float MIN_AUTOSAVE_SECONDS = 5;

    // The autosave interval in force: the authored one, never below the minimum (a remote value can be
    // anything).
    float AutosaveInterval() const;

    // The player's wallet is kept under the currencies' ids, so they are part of the identity: naming another
    // item would leave the coins the player owns behind.
    std::vector<IdentityField> Identity() const override;
    void DescribeFields(FieldVisitor& fields) override;
    bool Validate(const MasterConfig& content, std::string& error) const override;
};
