#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "core/Timer.h"

// The registry of running timers, ticked once per frame by App. It owns the game's heartbeat: a repeating
// timer whose per-second callback raises Events::OnEverySecond.
class TimersManager {
public:
    static constexpr uint64_t HEARTBEAT_TIMER_ID = 9;

    TimersManager();

    // Creates the timer, or updates the end, repeat flag and callbacks of the one with this id (its start,
    // period and per-second schedule stay).
    void AddOrUpdate(uint64_t id, Timestamp endTimestamp, bool repeat,
                     std::function<void(Timer&)> onEverySecond, std::function<void()> onEnd);
    bool HasTimer(uint64_t id) const;
    // The timer, or nullptr when none has this id.
    Timer* Get(uint64_t id);
    // The timer goes at the end of the next tick, not at once; an unknown id is ignored.
    void Remove(uint64_t id);

    void Update();

    std::map<uint64_t, Timer> data;
    std::vector<uint64_t> oldTimers;

private:
    void Tick(Timer& timer);
    void RemoveOldTimers();

    // Timers added while a tick is running wait here and join on the next tick.
    std::map<uint64_t, Timer> joining_;
    bool ticking_ = false;
};
