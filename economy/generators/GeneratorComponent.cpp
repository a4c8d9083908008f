/*
 * Runs one building's production cycle and hands over what it made. Update advances the timer and
 * moves finished cycles into producedAmount_, TryCollect pays that amount out and announces it,
 * and SkipTime adds the cycles of a skipped span. The level and flags come from the player's
 * record through Data(), and Update copies the timer back into it. Initialize comes first, since
 * it supplies the config whose id finds the record.
 */
#include "economy/generators/GeneratorComponent.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/App.h"
#include "core/Events.h"
#include "core/GM.h"
#include "core/Log.h"
#include "core/Player.h"
#include "core/items/CurrencyTokens.h"
#include "economy/generators/GeneratorsManager.h"
#include "engine/Time.h"

void GeneratorComponent::Initialize(GeneratorConfig& config) {
    config_ = &config;
    // Drops the record cached for an earlier config; otherwise Data() could return it for the rest
    // of the frame.
    recordOwner_ = nullptr;
    if (!App::Player) {
        Log::Wrn("[Generators] No player is loaded for the building '" + config.name + "'");
        return;
    }
    App::Player->generators.AddComponent(*this);
    if (const Generator* generator = Data()) timer_ += generator->timer;
}

Generator* GeneratorComponent::Data() const {
    const GeneratorConfig* config = Config();
    if (!config || !App::Player) return nullptr;
    const int64_t frame = engine::Time::FrameCount();
    // The search runs once a frame, and again if the player changed or nothing was found, so a
    // record added later in the same frame is picked up.
    if (recordOwner_ != App::Player || recordFrame_ != frame || !record_) {
        recordOwner_ = App::Player;
        recordFrame_ = frame;
        record_ = App::Player->generators.data.Find(config->id);
    }
    return record_;
}

double GeneratorComponent::ProductionTime() const {
    Generator* generator = Data();
    // Without a record the minimum serves as the cycle time, so divisions by it stay finite.
    return generator ? generator->ProductionTime() : Generator::MIN_PRODUCTION_TIME;
}

double GeneratorComponent::IncomePerCycle() const {
    Generator* generator = Data();
    return generator ? generator->IncomePerCycle() : 0;
}

double GeneratorComponent::GetIncomePerSecond() const {
    return IncomePerCycle() / ProductionTime();
}

float GeneratorComponent::Timer() const {
    return std::clamp(timer_, 0.0f, static_cast<float>(ProductionTime()));
}

float GeneratorComponent::Progress() const {
    return std::clamp(timer_ / static_cast<float>(ProductionTime()), 0.0f, 1.0f);
}

bool GeneratorComponent::IsActive() const {
    const Generator* generator = Data();
    return generator && generator->isBought;
}

void GeneratorComponent::Update() {
    Generator* generator = Data();
    if (!generator || !generator->isBought) return;
    // The cycle time goes through the modifier chain: read it once a frame.
    const float cycle = generator->ProductionTime();
    const auto timer = [this, cycle] { return std::clamp(timer_, 0.0f, cycle); };
    if (timer() >= cycle) {
        if (generator->hasAutoStorage) {
            // Starts again from zero, so one frame stores at most one cycle.
            timer_ = 0;
            producedAmount_ += generator->IncomePerCycle();
        } else if (!(producedAmount_ > 0)) {
            // Without auto storage the timer stays full until the cycle is collected; the amount
            // check keeps the same cycle from being added again every frame.
            producedAmount_ += generator->IncomePerCycle();
        }
    }
    timer_ = timer() + engine::Time::DeltaTime();
    generator->timer = timer();
}

void GeneratorComponent::TryCollect() {
    const double amount = producedAmount_;
    if (!(amount > 0)) return;
    const double multiplier = std::max(GM::SwipeMultiplier, 1.0f);
    // Cleared before the listeners and the event run, so a collection triggered from one of them
    // finds nothing to pay a second time.
    producedAmount_ = 0;
    const Generator* generator = Data();
    // With auto storage the running cycle is not part of the amount, so its progress is kept.
    if (!generator || !generator->hasAutoStorage) timer_ = 0;
    const double collected = amount * multiplier;
    if (const GeneratorConfig* config = Config())
        CurrencyTokens::AddToInventory(config->producedItem.Get(), collected);
    for (const auto& listener : onCollected) listener(collected);
    if (const GeneratorConfig* config = Config()) Events::OnGeneratorClaimed.Raise(config->id);
}

void GeneratorComponent::SkipTime(double seconds) {
    if (IsActive()) producedAmount_ += CalculateIncomeOverTimeInSeconds(seconds, true);
}

bool GeneratorComponent::HoldsCompletedCycle() const {
    const Generator* generator = Data();
    // A full timer alone is not enough: until the next Update its cycle is not yet in
    // producedAmount_.
    return generator && !generator->hasAutoStorage && producedAmount_ > 0 && Timer() >= ProductionTime();
}

double GeneratorComponent::CalculateIncomeOverTimeInSeconds(double seconds, bool includeAndUpdateTimer) {
    const double perCycle = IncomePerCycle();
    const double cycleTime = ProductionTime();
    // A stored completed cycle has been paid already: the span starts a fresh cycle.
    const double start = includeAndUpdateTimer && !HoldsCompletedCycle() ? Timer() : 0.0;
    // With 10-second cycles, the timer at 3 and 25 seconds to cover, this is 2.8 cycles: two are
    // paid and the timer moves to 8. With the flag off it is 2.5 cycles: two are paid and the
    // timer stays at 3.
    const double cycles = (start + seconds) / cycleTime;
    const double whole = std::trunc(cycles);
    if (includeAndUpdateTimer) timer_ = static_cast<float>(cycleTime * (cycles - whole));
    return perCycle * whole;
}

void GeneratorComponent::LogInfo() const {
    const Generator* generator = Data();
    // An average over full cycles, without the swipe multiplier that TryCollect applies.
    const double perSecond = GetIncomePerSecond();
    const auto line = [](const std::string& label, const std::string& value) {
        Log::Msg(label + ": " + value);
    };
    line("Level", std::to_string(generator ? generator->level : 0));
    line("Production time", std::to_string(ProductionTime()));
    line("Production per cycle", std::to_string(IncomePerCycle()));
    line("Income per 1 second", std::to_string(perSecond));
    line("Income per 10 seconds", std::to_string(perSecond * 10));
    line("Income per 1 hour", std::to_string(perSecond * 3600));
    line("Income per 24 hours", std::to_string(perSecond * 86400));
}
