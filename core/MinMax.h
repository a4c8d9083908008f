#pragma once

// An authored range of values with its own membership test.
template <class T>
class MinMax {
public:
    virtual ~MinMax() = default;
    virtual bool IsInRange(T value) const = 0;

    T minValue{};
    T maxValue{};
};

// A range of ints, both ends included.
class MinMaxInt : public MinMax<int> {
public:
    bool IsInRange(int value) const override { return value >= minValue && maxValue >= value; }
};
