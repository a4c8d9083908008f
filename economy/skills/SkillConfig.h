#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/config/ScriptableConfig.h"
#include "core/rewards/Requirement.h"
#include "economy/modifiers/Mod.h"

// The three trees of the skills panel. The numbers are stored in content and must not change.
enum class SkillCategory : int32_t { Architect = 0, LuckyLuke = 1, Governor = 2 };

inline constexpr int kSkillCategoryCount = 3;

// One perk of the skills panel, unlocked once with a skill point, possibly only after another skill.
class SkillConfig : public ScriptableConfig {
public:
    SkillConfig();
    ~SkillConfig() override;

    std::string title;
    // Shown in the skill popup; "{0}" stands for the modifier's percentage.
    std::string description;
    std::string icon;
    SkillCategory category = SkillCategory::Architect;
    // The position within its tree, ascending.
    int orderPriority = 0;
    // A SkillRequirement naming the skill to unlock first; absent: none.
    std::unique_ptr<Requirement> unlockRequirement;
    Mod mod;

    // The skill that must be unlocked first; 0 when there is none.
    uint64_t RequiredSkillId() const;

    void DescribeFields(FieldVisitor& fields) override;
    // Refuses a requirement of another kind than a skill, one naming this skill itself or closing a circle
    // of skills, and a building modifier without its building.
    bool Validate(const MasterConfig& content, std::string& error) const override;
};
