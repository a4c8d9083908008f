#pragma once

#include <cstdint>

// A moment: whole seconds since 1970-01-01 00:00:00 UTC. Every timestamp the game holds, computes or saves
// has this type; 64 bits keep the days coming after 2038-01-19, where a 32-bit count ends.
using Timestamp = int64_t;

// The simulator's clock: while a simulated run is active, the game clock reads the moment it has reached.
// The simulator (tools/) sets it; the rules only read it.
struct SimulatedClock {
    static inline bool active = false;
    static inline Timestamp timeStamp = 0;
};

// The game clock. Durations are ints of seconds; a duration between two moments is clamped to 0 … the
// largest int. Also finds the moment of the next daily reset (04:00 local time plus the scene's offset).
class Epoch {
public:
    // The current timestamp. The real clock is read at most once per 16 ms of engine real time; while the
    // simulator runs, its clock is returned instead.
    static ::Timestamp Timestamp();
    // The next daily reset moment, computed again once the cached one has passed.
    static ::Timestamp GlobalResetTimestamp();
    static void ForceUpdateGlobalResetTime();

    // Both saturate at the limits of a timestamp instead of overflowing.
    static ::Timestamp TimestampFromDuration(int duration);
    static ::Timestamp TimestampFromDuration(int duration, ::Timestamp start);
    // Seconds since the moment, never negative.
    static int Elapsed(::Timestamp timestamp);
    // Seconds left until the moment, never negative.
    static int Duration(::Timestamp timestamp);
    static int Duration(::Timestamp start, ::Timestamp end);
    static bool HasEnded(::Timestamp timestamp);
    static bool HasEnded(::Timestamp start, int duration);

    static int HoursToSeconds(int hours) { return hours * 3600; }
    static int MinutesToSeconds(int minutes) { return minutes * 60; }
    static int SecondsToHours(int seconds) { return seconds / 3600; }
    static int SecondsToMinutes(int seconds) { return seconds / 60; }

    // The reset is at this time of local day, plus the scene's offset.
    static constexpr int kDailyResetSecondsOfDay = 4 * 3600;
};
