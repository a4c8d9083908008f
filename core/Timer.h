#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/Epoch.h"

// One running timer of the timer registry: ends at a timestamp, may repeat, and may call back once per second
// of game time and when it ends.
struct Timer {
    uint64_t id = 0;
    Timestamp timestampStart = 0;
    Timestamp timestampEnd = 0;
    // Seconds from creation to the end; the period of a repeating timer.
    int totalDurationInSeconds = 0;
    bool repeat = false;
    // Whole second of game time at which the next per-second callback is due.
    int nextUpdateInSeconds = 0;
    std::function<void()> onEnd;
    std::function<void(Timer&)> onEverySecond;

    // Seconds left, never negative.
    int Duration() const;
    bool HasEnded() const;
    // "42s".
    std::string ToSeconds() const;
    // The seconds left as a countdown text ("01h:02m:05s").
    std::string ToString() const;
};
