#pragma once

#include <cstdint>
#include <mutex>

// Draws 64-bit ids that are unique across authoring sessions: the milliseconds since 0001-01-01 in the high
// 46 bits, the generator number in the next 6 and a counter within the millisecond in the low 12.
// Time comes from the engine's wall clock; ids keep increasing even if that clock steps back.
class UniqueIdGenerator {
public:
    explicit UniqueIdGenerator(int generatorNumber);

    uint64_t Next();

    // The generator every configuration draws its first id from (number 0).
    static UniqueIdGenerator& Configurations();

private:
    uint64_t generator_;
    uint64_t lastMilliseconds_ = 0;
    uint64_t sequence_ = 0;
    std::mutex mutex_;
};
