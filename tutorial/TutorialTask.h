#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/config/ConfigRef.h"
#include "core/rewards/ItemReward.h"
#include "engine/Signal.h"

class ExpeditionConfig;
class FieldVisitor;
class GeneratorConfig;
class ResearchConfig;
enum class WindowID : int32_t;

// What one tutorial step asks of the player: a live value of the game and the target it must reach. Authored
// with its step under a "class" member naming its kind.
class Task {
public:
    virtual ~Task() = default;

    // The text of the task bar.
    std::string description;
    // The value the task must reach; positive.
    double target = 1;
    // The progress shows both numbers as currency amounts.
    bool displayAsCurrency = false;
    // Handed out, flying to its counter, when the task is done; none when empty.
    std::optional<ItemReward> reward;

    // Raised whenever the value may have changed, while the task runs.
    engine::Signal<> onProgressChanged;

    virtual double CurrentValue() const = 0;
    // Starts and stops listening for what changes the value.
    virtual void Run() {}
    virtual void Stop() { subscriptions_.clear(); }

    bool IsCompleted() const { return Progress() >= 1.0; }
    // Not clamped.
    double Progress() const { return CurrentValue() / target; }

    virtual void DescribeFields(FieldVisitor& fields);

protected:
    void Announce() { onProgressChanged.Raise(); }

    std::vector<engine::Subscription> subscriptions_;
};

// The number of buildings the player has bought.
class BuildGeneratorTask : public Task {
public:
    double CurrentValue() const override;
    void Run() override;
};

// The soft currency held now: spending lowers the progress.
class CollectSoftCurrencyTask : public Task {
public:
    double CurrentValue() const override;
    void Run() override;
};

// The level of one building.
class UpgradeGeneratorTask : public Task {
public:
    ConfigRef<GeneratorConfig> generator;

    double CurrentValue() const override;
    void Run() override;
    void DescribeFields(FieldVisitor& fields) override;
};

// The level of one research, counted once the research panel closes after a research was bought.
class BuyResearchTask : public Task {
public:
    ConfigRef<ResearchConfig> research;
    bool isBought = false;

    double CurrentValue() const override;
    void Run() override;
    void DescribeFields(FieldVisitor& fields) override;
};

// 1 once the expedition is claimed, counted once the expeditions panel closes after that.
class CompleteExpeditionTask : public Task {
public:
    ConfigRef<ExpeditionConfig> config;
    bool isBought = false;

    double CurrentValue() const override;
    void Run() override;
    void DescribeFields(FieldVisitor& fields) override;
};

// 1 once the window has been opened and closed again while the task ran.
class ShowWindowTask : public Task {
public:
    WindowID id{};
    bool wasOpened = false;

    double CurrentValue() const override { return wasOpened ? 1 : 0; }
    void Run() override;
    void DescribeFields(FieldVisitor& fields) override;
};
