#pragma once

#include <cstdint>
#include <memory>

#include "core/Epoch.h"

class FieldVisitor;

// The player's double-profits boost: each rewarded video of a stack of three adds 2, 6 and then 16 hours of
// doubled production, never more than 24 hours in all; two hours after the latest video the stack starts
// again while the remaining time keeps running.
class DoubleProfits {
public:
    // The timer that empties the stack.
    static constexpr uint64_t TIMER_ID = 1010;
    static constexpr int MAX_TIME_IN_SECONDS = 86400;
    static constexpr int LEVEL_ONE_SECONDS = 7200;
    static constexpr int LEVEL_TWO_SECONDS = 21600;
    static constexpr int LEVEL_THREE_SECONDS = 57600;
    static constexpr int MAX_LEVEL = 3;
    // How long after the latest video the stack empties.
    static constexpr int STACK_RESET_SECONDS = 7200;

    DoubleProfits();
    DoubleProfits(const DoubleProfits&) = delete;
    DoubleProfits& operator=(const DoubleProfits&) = delete;
    ~DoubleProfits();

    // Videos watched in the current stack, 0 … 3.
    int level = 0;
    // The moment the boost ends; 0 for a new player.
    Timestamp endTimestamp = 0;

    bool IsActive() const;
    // Seconds of boost left, never negative.
    int SecondsLeft() const;
    // The factor on every building's production: 2 raised by the modifiers while active, else 1.
    float Multiplier() const;
    // The share of the 24-hour cap that is left.
    float Percentage() const;
    bool IsOnMaxLevel() const;
    // The time a video adds as the level-th of its stack; 0 for any other level.
    static int SecondsForLevel(int level);

    // After the record was loaded or created: restarts the stack's reset timer of a running boost, or
    // empties the stack when the boost is over.
    void Initialize();
    // Offers the rewarded video; only a watched video adds time. Does nothing at a full stack.
    void WatchAd();

    void DescribeFields(FieldVisitor& fields);

private:
    void OnVideoCompleted();
    void StartResetTimer(Timestamp resetTimestamp);
    void ResetStack();

    // The reset timer reaches this record only while it lives.
    std::shared_ptr<DoubleProfits*> self_;
};
