#pragma once

#include <string>

#include "engine/Signal.h"

class FieldVisitor;
class Inventory;
class PrestigeConfig;
class ShipReward;

// The player's prestige record: the island they are on, the points gathered on it and the permanent
// production multiplier earned by leaving islands behind.
class Prestige {
public:
    // The islands authored; higher prestige levels play the last one again.
    static constexpr int kIslandScenes = 7;

    explicit Prestige(Inventory& inventory);
    Prestige(const Prestige&) = delete;
    Prestige& operator=(const Prestige&) = delete;

    int level = 1;
    double collectedAmount = 0;
    double multiplier = 1;

    // Starts counting gains of the prestige item from its amount now; runs once the player is in place.
    void Initialize();

    // Looked up on first use; nullptr (after a warning) when the content has none.
    const PrestigeConfig* Config();

    double GetCurrentPoints() const { return collectedAmount; }
    // The points this island asks for; infinite when there is no balance or no threshold. Past the last
    // threshold every further island asks prestigueThresholdScaling more than the one before, so prestige
    // goes on after the seventh island.
    double GetRequiredPoints() const;
    bool AreCriteriaMet() const { return collectedAmount >= GetRequiredPoints(); }
    // The last island a player can stand on: the one after the last whose requirement is still a number.
    int HighestReachableLevel() const;
    // Puts a saved level, multiplier or point count that play can't reach back into range, with a warning.
    void BringIntoRange();
    // Progress for bars, 0 … 1, stretched so that early points show.
    float Percentage() const;
    // The multiplier gain a normal prestige would book now, after the player's modifiers.
    double GetNextMultiplier() const;

    // The ship granted on arriving at the current island, or nullptr.
    const ShipReward* GetShipReward();
    bool HasShipReward() { return GetShipReward() != nullptr; }
    // The ship the next prestige brings (the next island's), or nullptr: none past the last one authored.
    const ShipReward* GetNextShipReward();
    // Whether the player stands on the last named island or past it: a prestige from there builds the same
    // island again, with the bigger multiplier, instead of sailing on.
    bool IsOnLastIsland();
    // The current island's name; past the named islands, the last name.
    std::string GetCurrentIslandName();

    // Books a prestige: more multiplier, the next level, points back to 0. Returns whether it was booked:
    // nothing happens without the required points or, for a super prestige, when the hard currency can't be
    // spent.
    bool Upgrade(bool isSuperPrestige);

    void DescribeFields(FieldVisitor& fields);

private:
    void OnItemChanged(uint64_t id);
    // The ship granted on arriving at the island of that level, or nullptr.
    const ShipReward* ShipRewardOfLevel(int islandLevel);
    double PrestigeItemAmount();

    Inventory& inventory_;
    const PrestigeConfig* config_ = nullptr;
    bool warnedMissingConfig_ = false;
    double lastAmount_ = 0;
    engine::Subscription itemChanged_;
};
