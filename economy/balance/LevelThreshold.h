#pragma once

#include <cstdint>

class FieldVisitor;

// A building level at which the building gains a bonus: faster cycles or more production per cycle.
struct LevelThreshold {
    enum class Type : int32_t { Time = 0, Production = 1 };

    Type type = Type::Time;
    int level = 0;
    // A percentage: 50 means +50 % production, or a cycle 50 % shorter.
    double multiplier = 1;

    void DescribeFields(FieldVisitor& fields);
    bool operator==(const LevelThreshold&) const = default;
};
