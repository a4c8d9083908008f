#pragma once

#include <cstdint>

// A value computed at most once per frame: within one frame every Apply returns the first call's result,
// whatever value it is given; the next frame computes afresh.
class Multiplier {
public:
    virtual ~Multiplier() = default;

    double Apply(double value);

protected:
    virtual double Calculate(double value) = 0;

private:
    double cachedValue_ = 0;
    // The frame of the cached value; 0 before the first use.
    int64_t lastFrameCount_ = 0;
};

// The building record that a pair of multipliers belongs to.
class MultipliedBuilding {
public:
    virtual ~MultipliedBuilding() = default;
    virtual uint64_t GeneratorId() const = 0;
    virtual int Level() const = 0;
};

// A building's production per cycle: level thresholds, the profit boost, the prestige multiplier, then the
// modifiers for all buildings and for this one.
class GeneratorProductionMultiplier : public Multiplier {
public:
    explicit GeneratorProductionMultiplier(const MultipliedBuilding& building) : building_(building) {}

protected:
    double Calculate(double value) override;

private:
    const MultipliedBuilding& building_;
};

// A building's cycle time: the Time thresholds, then the cycle-time modifiers. The building applies its
// shortest cycle on top.
class GeneratorTimeMultiplier : public Multiplier {
public:
    explicit GeneratorTimeMultiplier(const MultipliedBuilding& building) : building_(building) {}

protected:
    double Calculate(double value) override;

private:
    const MultipliedBuilding& building_;
};
