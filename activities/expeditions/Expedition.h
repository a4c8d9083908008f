#pragma once

#include <cstdint>
#include <string_view>

#include "activities/expeditions/ExpeditionConfig.h"
#include "core/Epoch.h"
#include "core/data/BaseData.h"
#include "core/items/Price.h"

class BalanceConfig;

// Where one expedition is in its day. Stored as its number.
enum class ExpeditionState : int32_t {
    NotStarted = 0,
    // A ship is out and the end moment has not come.
    InProgress = 1,
    // Time is up; the rewards wait.
    ReadyForClaim = 2,
    // Claimed today; waits for the daily reset.
    Completed = 3,
};

std::string_view ExpeditionStateName(ExpeditionState state);

// The player's record of one expedition: the run under way or the one done today.
class Expedition : public BaseData<ExpeditionConfig> {
public:
    Timestamp timestampStart = 0;
    // Skips move it earlier.
    Timestamp timestampEnd = 0;
    // The player's next reset moment when the run started: the day the run belongs to.
    Timestamp globalResetTimestamp = 0;
    // The run time chosen at the start, after the ship's speed; 0 when not started.
    int duration = 0;
    ExpeditionState state = ExpeditionState::NotStarted;
    // The ship that is out; 0 once a claim completed the run.
    uint64_t shipID = 0;

    // A ship is out on it (in progress or waiting for its claim).
    bool IsRunning() const {
        return state == ExpeditionState::InProgress || state == ExpeditionState::ReadyForClaim;
    }
    // Seconds until the end moment, never below 0.
    int SecondsLeft() const;
    // The hard-currency price of ending the run now, from the game's balance and hard currency.
    Price SkipPrice() const;

    void DescribeFields(FieldVisitor& fields) override;
};

// The skip price's amount for so many seconds left: a minute's price for each minute left (in fractions, at
// least one), rounded half to even, never above the ceiling.
double SkipPriceAmount(int secondsLeft, double minutePrice, double maxPrice);
