#pragma once

#include <string>
#include <vector>

#include "core/config/ScriptableConfig.h"
#include "economy/skills/SkillConfig.h"

// The skills panel as a whole: its three trees, in the order the panel shows them, and its texts.
class SkillsConfig : public ScriptableConfig {
public:
    // One tree of the panel.
    struct Category {
        SkillCategory category = SkillCategory::Architect;
        // The tree's heading; its enumeration name by default ("Architect").
        std::string title;
        std::string icon;

        void DescribeFields(FieldVisitor& fields);
    };

    std::vector<Category> categories;
    // Followed by the unspent points.
    std::string txtSkillPoints = "Skill Points: ";
    std::string txtUnlock = "Unlock";

    // The enumeration name of a category ("LuckyLuke"); empty for a number outside it.
    static std::string CategoryName(SkillCategory category);
    // The tree's heading: its authored title, else its enumeration name.
    std::string TitleOf(SkillCategory category) const;

    void DescribeFields(FieldVisitor& fields) override;
    // Each of the three categories exactly once.
    bool Validate(const MasterConfig& content, std::string& error) const override;
};
