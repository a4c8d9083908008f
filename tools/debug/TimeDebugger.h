#pragma once

// Tells the developers how long it is until the next daily reset.
class TimeDebugger {
public:
    // Warns with the time from now until the next 04:00 local time (tomorrow's once today's has passed),
    // worked out as the daily reset is but without the designers' offset. The hours are not used.
    static void Mid1(int addHours);
};
