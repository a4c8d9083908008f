#pragma once

#include <string>

#include "core/data/BaseData.h"
#include "economy/skills/SkillConfig.h"

// The player's record of one skill: locked (level 0) or unlocked (level 1).
class Skill : public BaseData<SkillConfig> {
public:
    static constexpr int MAX_LEVEL = 1;

    int level = 0;

    bool IsUnlocked() const { return level > 0; }
    // The configuration's description with "{0}" replaced by the modifier's percentage in plain numbers
    // ("10" for both +10 % and −10 %: the text says which way it goes).
    std::string Description() const;

    void DescribeFields(FieldVisitor& fields) override;
};
