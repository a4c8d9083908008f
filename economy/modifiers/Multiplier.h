#pragma once

#include <cstdint>

// A value computed at most once per frame, and again on a later frame only when what it reads has changed:
// within one frame every Apply returns the first call's result, whatever value it is given; a later frame
// returns it as well while the value given and the inputs read are those of the last computation. Outside a
// running frame (frame 0) every Apply computes.
class Multiplier {
public:
    virtual ~Multiplier() = default;

    double Apply(double value);

protected:
    // Everything Calculate reads besides the value given, each as the number that moves when it changes.
    struct Inputs {
        int level = 0;
        uint64_t thresholds = 0;
        uint64_t modifiers = 0;
        double profitBoost = 1;
        double prestige = 1;
        bool operator==(const Inputs&) const = default;
    };

    virtual Inputs Read() const = 0;
    // What Apply computes from the value; it reads nothing that Read leaves out.
    virtual double Calculate(double value) = 0;

private:
    double cachedValue_ = 0;
    double cachedFrom_ = 0;
    Inputs cachedInputs_;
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
    Inputs Read() const override;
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
    Inputs Read() const override;
    double Calculate(double value) override;

private:
    const MultipliedBuilding& building_;
};
