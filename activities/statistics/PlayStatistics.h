#pragma once

#include <cstdint>
#include <vector>

#include "engine/Signal.h"

class FieldVisitor;
class Inventory;

// What the player has done, counted from the bus for the statistics page: since the first start, and on the
// current island (those counts start again at each prestige). Coins earned are the coin credits of every
// kind (collects, rewards, offline income, mini-games); spending doesn't lower them.
class PlayStatistics {
public:
    struct Counts {
        double coinsEarned = 0;
        double secondsPlayed = 0;
        int buildingsBought = 0;
        int upgrades = 0;
        int expeditions = 0;
        int miniGamesPlayed = 0;

        void DescribeFields(FieldVisitor& fields);
    };
    // The most coins one round of a mini-game paid.
    struct BestRound {
        uint64_t miniGameId = 0;
        double coins = 0;

        void DescribeFields(FieldVisitor& fields);
    };

    explicit PlayStatistics(Inventory& inventory) : inventory_(inventory) {}

    Counts sinceStart;
    Counts onThisIsland;
    int prestiges = 0;
    std::vector<BestRound> bestRounds;

    // Starts counting; the coins held now are the starting point.
    void Initialize();
    double BestCoins(uint64_t miniGameId) const;

    void DescribeFields(FieldVisitor& fields);

private:
    void OnItemChanged(uint64_t id);
    void Count(int Counts::*count);
    void EndRound(uint64_t miniGameId);

    Inventory& inventory_;
    uint64_t coins_ = 0;
    double lastCoins_ = 0;
    bool inRound_ = false;
    double roundCoins_ = 0;
    std::vector<engine::Subscription> subscriptions_;
};
