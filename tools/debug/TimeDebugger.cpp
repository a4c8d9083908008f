/*
 * Logs the time left until the next daily reset, counted in seconds of local time.
 */
#include "tools/debug/TimeDebugger.h"

#include <cstdint>

#include "core/Epoch.h"
#include "core/IntExtensions.h"
#include "core/Log.h"
#include "engine/Clock.h"

void TimeDebugger::Mid1(int) {
    constexpr int64_t kDay = 86400;
    const Timestamp now = Epoch::Timestamp();
    const int64_t localNow = now + engine::clock::Current().LocalUtcOffsetSeconds(now);
    // The second modulo keeps the remainder between 0 and 86399 even for a negative local time, so
    // this rounds down to midnight.
    const int64_t localMidnight = localNow - ((localNow % kDay) + kDay) % kDay;
    const int64_t todaysReset = localMidnight + Epoch::kDailyResetSecondsOfDay;
    const int64_t nextReset = localNow < todaysReset ? todaysReset : todaysReset + kDay;
    Log::Wrn(IntExtensions::Time(static_cast<int>(nextReset - localNow)));
}
