#pragma once

#include <functional>
#include <memory>

#include "core/Epoch.h"
#include "engine/Signal.h"

class FieldVisitor;
class GeneratorsManager;
class Inventory;
class ShopConfig;

// The player's shop: hard currency buys time skips for every building, and a daily ladder of rewarded
// videos pays free hard currency, one step per video, renewed at the daily reset.
class Shop {
public:
    // dailyReset gives the player's current daily reset moment; it never moves back, so neither does the
    // ladder's renewal when the system clock does.
    Shop(Inventory& inventory, GeneratorsManager& generators, std::function<Timestamp()> dailyReset);
    Shop(const Shop&) = delete;
    Shop& operator=(const Shop&) = delete;
    ~Shop();

    // Free-gem videos rewarded since the last renewal.
    int usedAdGems = 0;
    // The daily reset moment that usedAdGems belongs to.
    Timestamp resetTimeStamp = 0;
    // Raised after free hard currency has been added.
    engine::Signal<> OnFreeHCAdded;

    // nullptr when the content has none (the shop then sells and gives nothing).
    const ShopConfig* Config() const { return config_; }
    int MaxFreeAdGems() const;
    // Renews the ladder once the daily reset has passed, then: 0 while a free step is left, else the
    // seconds until the next renewal.
    int FreeAdGamesTimeout();
    // The amount of the next free step; after the last step the last amount repeats.
    double CurrentFreeHCToCollect() const;

    // Pays the hard-currency price and lets every built building produce for that many hours at once.
    // Without enough hard currency the no-currency window opens and nothing is spent.
    void SkipTime(double price, int hours);
    // Offers the rewarded video of the next free step; only a watched video pays, once.
    void AddHCForAd();

    void DescribeFields(FieldVisitor& fields);

private:
    void OnFreeGemVideoWatched();

    Inventory& inventory_;
    GeneratorsManager& generators_;
    std::function<Timestamp()> dailyReset_;
    const ShopConfig* config_ = nullptr;
    // The video's reward reaches this record only while it lives.
    std::shared_ptr<Shop*> self_;
};
