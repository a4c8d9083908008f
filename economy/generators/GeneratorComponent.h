#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/MonoBase.h"
#include "economy/modifiers/EconomyInputs.h"
#include "engine/Object.h"

class Generator;
class GeneratorConfig;
class Player;

// The production of one building on the loaded island: runs its cycle every frame, holds what it produced
// until a swipe collects it into the inventory, and moves its cycle on for time skips.
class GeneratorComponent : public MonoBase, public IncomeSource {
public:
    // Told each collected amount once it is in the inventory (the building's claim display shows it).
    std::vector<std::function<void(double)>> onCollected;

    // Binds the building, registers with the player's buildings and resumes the cycle where it was saved.
    void Initialize(GeneratorConfig& config);

    GeneratorConfig* Config() const { return config_.Get(); }
    // The building's record; nullptr without a player or configuration.
    Generator* Data() const;

    // The cycle in seconds; computed in single precision.
    double ProductionTime() const override;
    double IncomePerCycle() const override;
    bool IsBought() const override { return IsActive(); }
    double GetIncomePerSecond() const;
    // Seconds into the current cycle, never past its end.
    float Timer() const;
    void SetTimer(float seconds) { timer_ = seconds; }
    // The part of the cycle done, 0 … 1.
    float Progress() const;
    bool IsActive() const;
    double ProducedAmount() const { return producedAmount_; }

    // Empties the store and hands it, times the swipe combo, to the listeners; nothing when it is empty.
    void TryCollect();
    // Adds the whole cycles of that many seconds to the store, when the building is built.
    void SkipTime(double seconds);
    // The income of the whole cycles in that span. With includeAndUpdateTimer the span starts where the
    // cycle stands (or anew, when a completed cycle is already stored) and the cycle moves on to the
    // leftover.
    double CalculateIncomeOverTimeInSeconds(double seconds, bool includeAndUpdateTimer);
    // Development log of the building's numbers.
    void LogInfo() const;

protected:
    void Update() override;

private:
    // A building without auto storage holding its completed cycle waits for the collect.
    bool HoldsCompletedCycle() const;

    engine::Ref<GeneratorConfig> config_;
    // The record found this frame for the player loaded then. A player keeps its records in place (a prestige
    // resets them where they are), but a new player may take the old one's place in memory, so the record is
    // looked up again once a frame.
    mutable const Player* recordOwner_ = nullptr;
    mutable int64_t recordFrame_ = -1;
    mutable Generator* record_ = nullptr;
    float timer_ = 0;
    double producedAmount_ = 0;
};
