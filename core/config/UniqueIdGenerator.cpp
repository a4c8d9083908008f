/*
 * Packs the wall clock's millisecond, a generator number and a counter into one integer under a
 * lock, so that ids from one generator rise in the order they are drawn.
 */
#include "core/config/UniqueIdGenerator.h"

#include <algorithm>
#include <cmath>

#include "engine/Clock.h"

namespace {
constexpr int kSequenceBits = 12;
constexpr int kGeneratorBits = 6;
constexpr uint64_t kSequenceMask = (uint64_t{1} << kSequenceBits) - 1;
constexpr uint64_t kGeneratorMask = (uint64_t{1} << kGeneratorBits) - 1;
// Milliseconds from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr uint64_t kUnixEpochMilliseconds = 62'135'596'800'000;
}  // namespace

UniqueIdGenerator::UniqueIdGenerator(int generatorNumber)
    : generator_(static_cast<uint64_t>(generatorNumber) & kGeneratorMask) {}

uint64_t UniqueIdGenerator::Next() {
    const double unixSeconds = engine::clock::Current().UnixSeconds();
    // Clamped before the cast, because converting a negative double to an unsigned integer is
    // undefined.
    const uint64_t now =
        kUnixEpochMilliseconds + static_cast<uint64_t>(std::max(0.0, std::floor(unixSeconds * 1000)));
    std::lock_guard lock(mutex_);
    // When the clock stands still or steps back, the last millisecond is kept and the counter goes
    // on from there.
    if (now > lastMilliseconds_) {
        lastMilliseconds_ = now;
        sequence_ = 0;
    } else if (++sequence_ > kSequenceMask) {
        // More ids than one millisecond holds: borrow the next millisecond rather than wait for it.
        ++lastMilliseconds_;
        sequence_ = 0;
    }
    // One millisecond is worth 2^18 = 262144, so an id with a restarted counter is still higher
    // than the ones before it.
    return (lastMilliseconds_ << (kGeneratorBits + kSequenceBits)) | (generator_ << kSequenceBits) |
           sequence_;
}

UniqueIdGenerator& UniqueIdGenerator::Configurations() {
    static UniqueIdGenerator generator(0);
    return generator;
}
