/*
 * Describes the panel's fields to a visitor, chooses the trees' headings and checks the authored
 * list of trees. A heading falls back to the enumeration name when its title is empty or its tree
 * isn't listed. Validation stops at the first fault and leaves error untouched when it finds none.
 */
#include "economy/skills/SkillsConfig.h"

#include <array>

void SkillsConfig::Category::DescribeFields(FieldVisitor& fields) {
    fields("category", category);
    fields("title", title);
    fields("icon", icon);
}

std::string SkillsConfig::CategoryName(SkillCategory category) {
    switch (category) {
        case SkillCategory::Architect:
            return "Architect";
        case SkillCategory::LuckyLuke:
            return "LuckyLuke";
        case SkillCategory::Governor:
            return "Governor";
    }
    // Reachable because an enumeration with a fixed underlying type can hold numbers that have no
    // name.
    return {};
}

std::string SkillsConfig::TitleOf(SkillCategory category) const {
    for (const Category& tree : categories) {
        if (tree.category == category && !tree.title.empty()) return tree.title;
    }
    return CategoryName(category);
}

void SkillsConfig::DescribeFields(FieldVisitor& fields) {
    ScriptableConfig::DescribeFields(fields);
    fields("categories", categories);
    fields("txtSkillPoints", txtSkillPoints);
    fields("txtUnlock", txtUnlock);
}

bool SkillsConfig::Validate(const MasterConfig&, std::string& error) const {
    std::array<bool, kSkillCategoryCount> listed{};
    for (std::size_t i = 0; i < categories.size(); ++i) {
        const int category = static_cast<int>(categories[i].category);
        const std::string field = "categories[" + std::to_string(i) + "].category: ";
        // Must come before the lookup below, which uses the number as an index into listed.
        if (category < 0 || category >= kSkillCategoryCount) {
            error = field + std::to_string(category) + " is not one of the three trees";
            return false;
        }
        if (listed[static_cast<std::size_t>(category)]) {
            error = field + CategoryName(categories[i].category) + " is listed twice";
            return false;
        }
        listed[static_cast<std::size_t>(category)] = true;
    }
    // By now every entry is in range and none is repeated, so the count alone reveals a missing
    // tree: Architect and Governor give 2 against 3.
    if (categories.size() != listed.size()) {
        error =
            "categories: the panel needs each of the three trees, found " + std::to_string(categories.size());
        return false;
    }
    return true;
}
