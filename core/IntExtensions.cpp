#include "core/IntExtensions.h"

#include <cstdlib>

namespace {

constexpr int kSecondsPerDay = 86400;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;

// At least two digits, the sign in front: 5 → "05", -5 → "-05", 123 → "123".
std::string TwoDigits(long long value) {
    std::string digits = std::to_string(std::llabs(value));
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

}  // namespace

std::string IntExtensions::Time(int seconds) {
    // Every part takes the sign of the whole, so only the seconds of a negative duration show.
    const long long total = seconds;
    const long long days = total / kSecondsPerDay;
    const long long hours = total % kSecondsPerDay / kSecondsPerHour;
    const long long minutes = total % kSecondsPerHour / kSecondsPerMinute;
    const long long rest = total % kSecondsPerMinute;

    std::string text;
    if (days > 0) text += TwoDigits(days) + "d:";
    if (hours > 0) text += TwoDigits(hours) + "h:";
    if (minutes > 0) text += TwoDigits(minutes) + "m:";
    text += TwoDigits(rest) + "s";
    return text;
}
