/*
 * Supplies time through one replaceable clock. Time spans belong to the monotonic reading, because
 * the Unix reading jumps when the machine's time is set.
 */
#include "engine/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

double SystemClock::MonotonicSeconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double SystemClock::UnixSeconds() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::LocalUtcOffsetSeconds(int64_t unixSeconds) const {
    std::time_t moment = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&moment, &local);
    // Positive east of Greenwich: one hour ahead of UTC gives 3600.
    return local.tm_gmtoff;
}

namespace clock {
namespace {
const SystemClock systemClock;
// Not owned: an installed clock must be replaced before it is destroyed.
const WallClock* installed = nullptr;
}  // namespace

const WallClock& Current() {
    return installed ? *installed : systemClock;
}
void Install(const WallClock* clock) {
    installed = clock;
}
}  // namespace clock

}  // namespace engine
