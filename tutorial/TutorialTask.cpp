/*
 * Measures tutorial steps against live player state and signals when a step's value may have
 * moved. Run subscribes to game events, whose handlers end in Announce; that signal carries no
 * value, so a listener reads Progress, which calls CurrentValue afresh. The handlers capture the
 * task itself, so the subscriptions are held in the task and dropped by Stop. A second Run without
 * Stop would add duplicate handlers.
 */
#include "tutorial/TutorialTask.h"

#include "activities/expeditions/ExpeditionConfig.h"
#include "core/App.h"
#include "core/Events.h"
#include "core/GM.h"
#include "core/Player.h"
#include "core/WindowID.h"
#include "core/config/Fields.h"
#include "core/items/ItemConfig.h"
#include "economy/generators/GeneratorConfig.h"
#include "economy/generators/GeneratorsManager.h"
#include "economy/research/ResearchConfig.h"

void Task::DescribeFields(FieldVisitor& fields) {
    fields("description", description);
    fields("target", target);
    fields("displayAsCurrency", displayAsCurrency);
    fields("reward", reward);
}

double BuildGeneratorTask::CurrentValue() const {
    return App::Player ? static_cast<double>(App::Player->generators.GetActiveGenerators().size()) : 0;
}

// The bought id is ignored because the value counts all active generators.
void BuildGeneratorTask::Run() {
    subscriptions_.push_back(Events::OnGeneratorBought.Add([this](uint64_t) { Announce(); }));
}

double CollectSoftCurrencyTask::CurrentValue() const {
    const GM* hub = GM::Instance();
    // Either a missing hub or a missing config yields 0, so progress can be asked for before both
    // exist.
    const ItemConfig* soft = hub ? hub->SoftCurrencyConfig() : nullptr;
    return App::Player && soft ? App::Player->inventory.GetAmount(soft->id) : 0;
}

void CollectSoftCurrencyTask::Run() {
    subscriptions_.push_back(Events::OnItemChanged.Add([this](uint64_t) { Announce(); }));
}

double UpgradeGeneratorTask::CurrentValue() const {
    // Id 0 counts as no generator chosen and reads as level 0. With target 4, a record at level 3
    // gives progress 0.75.
    if (!App::Player || generator.id == 0) return 0;
    const Generator* record = App::Player->generators.GetData(generator.id);
    return record ? record->level : 0;
}

void UpgradeGeneratorTask::Run() {
    subscriptions_.push_back(Events::OnGeneratorUpgraded.Add([this](uint64_t id) {
        if (id == generator.id) Announce();
    }));
}

void UpgradeGeneratorTask::DescribeFields(FieldVisitor& fields) {
    Task::DescribeFields(fields);
    fields("generator", generator);
}

double BuyResearchTask::CurrentValue() const {
    if (!App::Player || research.id == 0) return 0;
    const Research* record = App::Player->researches.GetData(research.id);
    return record ? record->level : 0;
}

void BuyResearchTask::Run() {
    // Any completed research sets the flag; the level still comes from the configured one. The
    // flag delays only the announcement, as CurrentValue does not consult it.
    subscriptions_.push_back(Events::OnResearchComplete.Add([this](uint64_t) { isBought = true; }));
    subscriptions_.push_back(Events::OnWindowClosed.Add([this](WindowID id) {
        if (id == WindowID::ResearchPanel && isBought) Announce();
    }));
}

void BuyResearchTask::DescribeFields(FieldVisitor& fields) {
    Task::DescribeFields(fields);
    fields("research", research);
}

double CompleteExpeditionTask::CurrentValue() const {
    return App::Player && config.id != 0 && App::Player->expeditions.IsCompleted(config.id) ? 1 : 0;
}

void CompleteExpeditionTask::Run() {
    subscriptions_.push_back(Events::OnExpeditionCompleted.Add([this](uint64_t) { isBought = true; }));
    // Closing the panel before any completion announces nothing.
    subscriptions_.push_back(Events::OnWindowClosed.Add([this](WindowID id) {
        if (id == WindowID::Expeditions && isBought) Announce();
    }));
}

void CompleteExpeditionTask::DescribeFields(FieldVisitor& fields) {
    Task::DescribeFields(fields);
    fields("config", config);
}

void ShowWindowTask::Run() {
    subscriptions_.push_back(Events::OnWindowOpen.Add([this](WindowID opened) {
        if (opened == id) wasOpened = true;
    }));
    // If the window was already open when Run subscribed, this close still announces, but the
    // value stays 0 until an opening is seen.
    subscriptions_.push_back(Events::OnWindowClosed.Add([this](WindowID closed) {
        if (closed == id) Announce();
    }));
}

void ShowWindowTask::DescribeFields(FieldVisitor& fields) {
    Task::DescribeFields(fields);
    fields("id", id);
}
