#pragma once

#include <vector>

#include "core/Epoch.h"
#include "core/items/Price.h"
#include "economy/offline/BuildingIncome.h"
#include "economy/offline/OfflineIncomeConfig.h"
#include "engine/Signal.h"

class FieldVisitor;

// The player's offline storage: works out what the buildings earned while the game was away (up to the
// storage's capacity), keeps it waiting for the popup, and takes the instalments that raise the storage
// stage. Once the island has opened, the mark the absence is measured from follows the running game every
// second, so no stretch of play or of an earlier absence is ever paid again, whatever ended the last run.
class OfflineIncome {
public:
    static constexpr int SECONDS_BETWEEN_PAYMENTS = 86400;

    // Looks up the configuration and listens to pauses, island openings and the heartbeat for the rest of its
    // life.
    OfflineIncome();
    OfflineIncome(const OfflineIncome&) = delete;
    OfflineIncome& operator=(const OfflineIncome&) = delete;

    // Index of the current stage.
    int level = 0;
    // Instalments paid toward the next stage.
    double currencyPaid = 0;
    // The moment the absence is measured from; 0 until the first run.
    Timestamp lastTimeOnlineTimestamp = 0;
    // The moment the next instalment may be paid.
    Timestamp lastTimePayTimestamp = 0;

    bool IsBoosted() const { return boosted_; }
    double TotalAmountProducedOffline() const { return totalAmountProducedOffline_; }
    // The waiting amount building by building, multipliers and boost included, in whole coins that add up
    // exactly to what Collect credits.
    std::vector<BuildingIncome> WaitingByBuilding() const;
    double AmountToPay() const;
    // Seconds until the next instalment may be paid, never negative.
    int TimeleftTillNextPay() const;
    // How far the instalments have come toward the next stage, 0 … 1; 1 at the last stage.
    float StageProgress() const;

    int GetCurrentCapacityInSeconds() const;
    const OfflineIncomeConfig::Stage* GetCurrentStage() const;
    // nullptr at the last stage.
    const OfflineIncomeConfig::Stage* GetNextStage() const;
    Price GetCurrentPrice() const;
    bool IsOnMaxLevel() const;
    // The configuration in use; nullptr when none is loaded (the feature then stays off).
    const OfflineIncomeConfig* Config() const { return config_; }

    // Hands the waiting amount to the player as soft currency and starts afresh, unboosted.
    void Collect();
    // Multiplies the waiting amount by the video factor, once per waiting amount.
    void Boost();
    // Pays one instalment toward the next stage, at most once every 24 hours.
    void Upgrade();

    // After the record was loaded or created: a level outside the stage list is brought back into it.
    void Initialize();

    void DescribeFields(FieldVisitor& fields);

private:
    void OnAppPaused(bool isPaused);
    void OnLevelAnimationComplete();
    void OnEverySecond();
    void TryShow();
    bool CanCompute() const;
    void LogReturn(int seconds, int counted, double produced) const;
    void AddShares(const std::vector<BuildingIncome>& made, double factor);

    const OfflineIncomeConfig* config_ = nullptr;
    double totalAmountProducedOffline_ = 0;
    // Each building's share of the waiting amount, unrounded, in the order the buildings first made some.
    std::vector<BuildingIncome> waitingByBuilding_;
    bool boosted_ = false;
    bool levelAnimationComplete_ = false;
    bool paused_ = false;
    engine::Subscription onAppPaused_;
    engine::Subscription onLevelAnimationComplete_;
    engine::Subscription onEverySecond_;
};
