/*
 * Works out the time left from timestampEnd on every call, so a moved end counts at once.
 */
#include "core/Timer.h"

#include "core/Epoch.h"
#include "core/IntExtensions.h"

int Timer::Duration() const {
    return Epoch::Duration(timestampEnd);
}

bool Timer::HasEnded() const {
    return Epoch::HasEnded(timestampEnd);
}

std::string Timer::ToSeconds() const {
    return std::to_string(Duration()) + "s";
}

std::string Timer::ToString() const {
    return IntExtensions::Time(Duration());
}
