#pragma once

#include <string>

// Text and range helpers for ints.
class IntExtensions {
public:
    // A countdown text: days, hours and minutes when they are not zero, seconds always, each two digits at
    // least ("01h:02m:05s", "01d:00s", "59s"). Negative values are not clamped: -5 gives "-05s".
    static std::string Time(int seconds);
    // minimum <= value <= maximum.
    static bool IsInRange(int value, int minimum, int maximum) {
        return minimum <= value && value <= maximum;
    }
};

// Range helpers for floats.
class FloatExtensions {
public:
    // minimum <= value <= maximum.
    static bool IsInRange(float value, float minimum, float maximum) {
        return value <= maximum && value >= minimum;
    }
};
