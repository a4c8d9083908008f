#include "core/Epoch.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/App.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "tools/Simulator.h"

namespace {

constexpr double kCacheSeconds = 0.016;
constexpr int64_t kSecondsPerDay = 86400;

int cachedTimestamp = 0;
double lastRealTime = -1;
int cachedGlobalResetTimestamp = 0;
uint64_t cacheEngineGeneration = 0;

// A new engine is a new run, on a clock that may be another: what the last run cached does not carry over.
void ForgetAnEarlierRun() {
    if (cacheEngineGeneration == engine::Engine::Generation()) return;
    cacheEngineGeneration = engine::Engine::Generation();
    cachedTimestamp = 0;
    lastRealTime = -1;
    cachedGlobalResetTimestamp = 0;
}

// Timestamps saturate at the limits of a 32-bit count (the largest is 2038-01-19 03:14:07 UTC).
int Saturate(int64_t seconds) {
    constexpr int64_t low = std::numeric_limits<int>::min();
    constexpr int64_t high = std::numeric_limits<int>::max();
    return static_cast<int>(seconds < low ? low : (seconds > high ? high : seconds));
}

int Saturate(double seconds) {
    if (std::isnan(seconds)) return 0;
    if (seconds >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (seconds <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(seconds);
}

int ClampToNonNegative(int64_t seconds) {
    return seconds < 0 ? 0 : Saturate(seconds);
}

// The designers' offset on the App in the scene; 0 when there is none. Never creates an App.
int SceneResetOffset() {
    if (App::IsShuttingDown()) return 0;
    const App* app =
        App::IsInitialized() ? App::Instance() : engine::SceneManager::FindObjectOfType<App>(true);
    return app ? app->globalRestTimestampOffset : 0;
}

}  // namespace

int Epoch::Timestamp() {
    if (Simulator::active) return Simulator::timeStamp;
    ForgetAnEarlierRun();
    const double realTime = engine::Time::RealtimeSinceStartup();
    if (std::abs(realTime - lastRealTime) > kCacheSeconds) {
        lastRealTime = realTime;
        cachedTimestamp = Saturate(engine::clock::Current().UnixSeconds());
    }
    return cachedTimestamp;
}

int Epoch::GlobalResetTimestamp() {
    ForgetAnEarlierRun();
    if (!HasEnded(cachedGlobalResetTimestamp)) return cachedGlobalResetTimestamp;

    const int64_t offset = int64_t{SceneResetOffset()} + kDailyResetSecondsOfDay;
    const engine::WallClock& clock = engine::clock::Current();
    // While the simulator runs, its clock is the time of day too, so a simulated day has one reset.
    const double utcNow = Simulator::active ? static_cast<double>(Simulator::timeStamp) : clock.UnixSeconds();
    const double localNow =
        utcNow + static_cast<double>(clock.LocalUtcOffsetSeconds(static_cast<int64_t>(std::floor(utcNow))));
    const double localMidnight = std::floor(localNow / kSecondsPerDay) * kSecondsPerDay;
    // The whole time of day is compared, so an offset that is not a whole number of hours still yields a
    // moment in the future.
    const double secondsOfDay = localNow - localMidnight;
    const double candidate = secondsOfDay < static_cast<double>(offset)
                                 ? localMidnight + static_cast<double>(offset)
                                 : localMidnight + static_cast<double>(kSecondsPerDay + offset);

    cachedGlobalResetTimestamp =
        Saturate(int64_t{Timestamp()} + static_cast<int64_t>(std::trunc(candidate - localNow)));
    return cachedGlobalResetTimestamp;
}

void Epoch::ForceUpdateGlobalResetTime() {
    cachedGlobalResetTimestamp = 0;
    GlobalResetTimestamp();
}

int Epoch::TimestampFromDuration(int duration) {
    return TimestampFromDuration(duration, Timestamp());
}

int Epoch::TimestampFromDuration(int duration, int start) {
    return Saturate(int64_t{duration} + start);
}

int Epoch::Elapsed(int timestamp) {
    return ClampToNonNegative(int64_t{Timestamp()} - timestamp);
}

int Epoch::Duration(int timestamp) {
    return ClampToNonNegative(int64_t{timestamp} - Timestamp());
}

int Epoch::Duration(int start, int end) {
    return ClampToNonNegative(int64_t{end} - start);
}

bool Epoch::HasEnded(int timestamp) {
    return Timestamp() >= timestamp;
}

bool Epoch::HasEnded(int start, int duration) {
    return HasEnded(TimestampFromDuration(duration, start));
}
