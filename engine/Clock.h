#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// Where real time comes from. The game never reads the system clock itself; tests install a manual clock.
class WallClock {
public:
    virtual ~WallClock() = default;
    // Seconds since an arbitrary start, never going backwards.
    virtual double MonotonicSeconds() const = 0;
    // Seconds since 1970-01-01 00:00:00 UTC.
    virtual double UnixSeconds() const = 0;
    // Local time minus UTC at the given moment, in seconds (time zone and daylight saving).
    virtual int64_t LocalUtcOffsetSeconds(int64_t unixSeconds) const = 0;
};

// The clock of the machine.
class SystemClock final : public WallClock {
public:
    double MonotonicSeconds() const override;
    double UnixSeconds() const override;
    int64_t LocalUtcOffsetSeconds(int64_t unixSeconds) const override;
};

// A clock that moves only when told to; the local offset is fixed.
class ManualClock final : public WallClock {
public:
    explicit ManualClock(double unixSeconds = 1'700'000'000.0, int64_t localOffsetSeconds = 0)
        : unix_(unixSeconds), offset_(localOffsetSeconds) {}
    double MonotonicSeconds() const override { return monotonic_; }
    double UnixSeconds() const override { return unix_; }
    int64_t LocalUtcOffsetSeconds(int64_t) const override { return offset_; }

    void Advance(double seconds) {
        monotonic_ += seconds;
        unix_ += seconds;
    }
    void SetUnixSeconds(double seconds) { unix_ = seconds; }
    void SetLocalOffset(int64_t seconds) { offset_ = seconds; }

private:
    double monotonic_ = 0;
    double unix_;
    int64_t offset_;
};

namespace clock {
// The clock in use; the system clock unless replaced.
const WallClock& Current();
// Installs a clock for the rest of the run (nullptr restores the system clock). The caller keeps ownership.
void Install(const WallClock* clock);
}  // namespace clock

}  // namespace engine
