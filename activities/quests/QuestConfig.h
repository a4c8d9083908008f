#pragma once

#include <string>

#include "activities/minirewards/MiniRewardType.h"
#include "core/config/ScriptableConfig.h"
#include "core/rewards/ItemReward.h"

// The bus events daily quests count.
enum class QuestSource { GeneratorUpgraded, MiniGameEnded, MiniRewardFound, ResearchComplete };

// One counted event: where it came from and, for a mini reward, its kind.
struct QuestEvent {
    QuestSource source = QuestSource::GeneratorUpgraded;
    MiniRewardType miniReward = MiniRewardType::Chest;
};

// One daily quest: a count to reach and what claiming it grants. Each kind says which events it counts.
class QuestConfig : public ScriptableConfig {
public:
    // Shown in the list and sent with analytics.
    std::string title;
    ItemReward reward;
    double target = 1;

    virtual bool Counts(const QuestEvent& event) const = 0;
    // Whether the player can still reach the target today; a quest that can't is left out of the day's set.
    virtual bool CanBeDone() const { return true; }

    void DescribeFields(FieldVisitor& fields) override;
    bool Validate(const MasterConfig& content, std::string& error) const override;
};

// Counts every building upgrade.
class GeneratorUpgradesQuestConfig : public QuestConfig {
public:
    bool Counts(const QuestEvent& event) const override {
        return event.source == QuestSource::GeneratorUpgraded;
    }
};

// Counts every finished mini-game, whatever its kind.
class MiniGameQuestConfig : public QuestConfig {
public:
    bool Counts(const QuestEvent& event) const override { return event.source == QuestSource::MiniGameEnded; }
};

// Counts the collected mini rewards of one kind.
class MiniRewardQuestConfig : public QuestConfig {
public:
    MiniRewardType type = MiniRewardType::Chest;

    bool Counts(const QuestEvent& event) const override {
        return event.source == QuestSource::MiniRewardFound && event.miniReward == type;
    }
    void DescribeFields(FieldVisitor& fields) override;
};

// Counts every completed research; there is none to complete once the island's researches are all bought.
class ResearchsQuestConfig : public QuestConfig {
public:
    bool Counts(const QuestEvent& event) const override {
        return event.source == QuestSource::ResearchComplete;
    }
    bool CanBeDone() const override;
};

// The day's quest set as a whole: the main reward, claimed once every quest of the day is claimed.
class QuestsConfig : public ScriptableConfig {
public:
    ItemReward mainReward;

    const ItemReward& MainReward() const { return mainReward; }

    void DescribeFields(FieldVisitor& fields) override;
};
