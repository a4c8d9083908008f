#pragma once

#include "core/WindowID.h"
#include "core/config/ConfigRef.h"
#include "core/rewards/ProgressConfigs.h"
#include "core/rewards/Requirement.h"
#include "tutorial/TutorialManager.h"

// A building bought (or not) and at least at a level.
class GeneratorRequirement : public Requirement {
public:
    ConfigRef<GeneratorConfig> config;
    // Met only when the building's bought state equals this, so false asks for a building not yet bought.
    bool isBought = false;
    int level = 0;

    bool IsMet() const override;
    void DescribeFields(FieldVisitor& fields) override;
};

// The player has reached at least an island of prestige.
class PrestigeLevelRequirement : public Requirement {
public:
    int level = 0;

    bool IsMet() const override;
    void DescribeFields(FieldVisitor& fields) override;
};

// A research is completed.
class ResearchRequirement : public Requirement {
public:
    ConfigRef<ResearchConfig> research;

    bool IsMet() const override;
    void DescribeFields(FieldVisitor& fields) override;
};

// A skill is unlocked: its level is above 0.
class SkillRequirement : public Requirement {
public:
    ConfigRef<SkillConfig> skill;

    bool IsMet() const override;
    void DescribeFields(FieldVisitor& fields) override;
};

// A tutorial step is among the player's completed ones.
class TutorialStepRequirement : public Requirement {
public:
    TutorialManager::Type type = TutorialManager::Type::BuildFirstBuilding;

    bool IsMet() const override;
    void DescribeFields(FieldVisitor& fields) override;
};

// A window is open, or closed when requireOpen is false.
class WindowRequirement : public Requirement {
public:
    WindowID requiredWindow = WindowID::Upgrades;
    bool requireOpen = false;

    bool IsMet() const override;
    void DescribeFields(FieldVisitor& fields) override;
};
