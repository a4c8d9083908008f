#pragma once

// The game clock: timestamps are whole seconds since 1970-01-01 00:00:00 UTC in a signed 32-bit int, and
// every duration is an int of seconds. Also finds the moment of the next daily reset (04:00 local time plus
// the scene's offset).
class Epoch {
public:
    // The current timestamp. The real clock is read at most once per 16 ms of engine real time; while the
    // simulator runs, its clock is returned instead.
    static int Timestamp();
    // The next daily reset moment, computed again once the cached one has passed.
    static int GlobalResetTimestamp();
    static void ForceUpdateGlobalResetTime();

    static int TimestampFromDuration(int duration);
    static int TimestampFromDuration(int duration, int start);
    // Seconds since the moment, never negative.
    static int Elapsed(int timestamp);
    // Seconds left until the moment, never negative.
    static int Duration(int timestamp);
    static int Duration(int start, int end);
    static bool HasEnded(int timestamp);
    static bool HasEnded(int start, int duration);

    static int HoursToSeconds(int hours) { return hours * 3600; }
    static int MinutesToSeconds(int minutes) { return minutes * 60; }
    static int SecondsToHours(int seconds) { return seconds / 3600; }
    static int SecondsToMinutes(int seconds) { return seconds / 60; }

    // The reset is at this time of local day, plus the scene's offset.
    static constexpr int kDailyResetSecondsOfDay = 4 * 3600;
};
