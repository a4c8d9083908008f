#pragma once

#include <cstdint>
#include <memory>
#include <span>

struct Mod;

// A modifier the player owns and how often it acts: a skill's acts once while its level is above 0, a
// research's as many times as its level. The level is read live from the player's record.
struct OwnedMod {
    const Mod* mod = nullptr;
    const int* level = nullptr;
};

// One building's production as the income adds it up.
class IncomeSource {
public:
    virtual ~IncomeSource() = default;
    virtual bool IsBought() const = 0;
    // Production per cycle and cycle time in seconds, after every multiplier.
    virtual double IncomePerCycle() const = 0;
    virtual double ProductionTime() const = 0;
};

// What the economy reads from the features around it: the skills and researches (their modifiers), the
// buildings (their income), the profit boost and the prestige multiplier. Each feature's manager fills in its
// part through the installed source; until then each read answers as if the feature had nothing.
class EconomyInputs {
public:
    virtual ~EconomyInputs() = default;

    // The player's skill and research modifiers, in record order.
    virtual std::span<const OwnedMod> SkillMods() const { return {}; }
    virtual std::span<const OwnedMod> ResearchMods() const { return {}; }
    // Must go up whenever the lists above gain, lose, move or replace an entry: the modifier engine keeps its
    // own copy sorted by type until it changes. Level changes are read live; the owners of the game's lists
    // also move the revision on them, so that factors kept for a frame are taken afresh at once.
    virtual uint64_t ModsRevision() const { return 0; }
    // A revision number never handed out before, for owners of modifier lists.
    static uint64_t NextModsRevision();

    // The production components registered with the buildings' manager.
    virtual std::span<const IncomeSource* const> IncomeSources() const { return {}; }

    // 1, or the boost's factor while the profit boost runs.
    virtual float ProfitBoostFactor() const { return 1; }
    virtual double ProfitBoostSecondsLeft() const { return 0; }
    virtual double PrestigeMultiplier() const { return 1; }

    // The installed source; one that knows nothing until something is installed.
    static EconomyInputs& Current();
    // Replaces the installed source; nullptr goes back to the one that knows nothing.
    static void Install(std::unique_ptr<EconomyInputs> inputs);
    // Tells installed sources apart, even one made where an earlier one was.
    uint64_t Installation() const { return installation_; }

private:
    uint64_t installation_ = 0;
};
