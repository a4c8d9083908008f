/*
 * Describes a skill's settings and checks that its tree, modifier and unlock requirement fit
 * together. Validate follows the required skills through the whole content by way of
 * RequiredSkillId, so the other configurations must already be in dConfigs.
 */
#include "economy/skills/SkillConfig.h"

#include <set>

#include "core/config/MasterConfig.h"
#include "core/rewards/StateRequirements.h"

SkillConfig::SkillConfig() = default;
SkillConfig::~SkillConfig() = default;

// Gives 0 both for no requirement and for one of another kind; the walk in Validate takes 0 as its
// end.
uint64_t SkillConfig::RequiredSkillId() const {
    const auto* requirement = dynamic_cast<const SkillRequirement*>(unlockRequirement.get());
    return requirement ? requirement->skill.id : 0;
}

void SkillConfig::DescribeFields(FieldVisitor& fields) {
    ScriptableConfig::DescribeFields(fields);
    fields("title", title);
    fields("description", description);
    fields("icon", icon);
    fields("category", category);
    fields("orderPriority", orderPriority);
    fields("unlockRequirement", unlockRequirement);
    fields("mod", mod);
}

bool SkillConfig::Validate(const MasterConfig& content, std::string& error) const {
    if (static_cast<int>(category) < 0 || static_cast<int>(category) >= kSkillCategoryCount) {
        error = "category: " + std::to_string(static_cast<int>(category)) + " is not one of the three trees";
        return false;
    }
    if (mod.IsGeneratorMod() && mod.generator.id == 0) {
        error = "mod.generator: a modifier of one building must name the building";
        return false;
    }
    if (!unlockRequirement) return true;
    // Refused before the walk, which would otherwise read another kind of requirement as no
    // required skill and accept it.
    if (!dynamic_cast<const SkillRequirement*>(unlockRequirement.get())) {
        error = "unlockRequirement: must be a SkillRequirement";
        return false;
    }
    // Walks the chain of required skills; coming back to one already seen means none of them can be unlocked.
    std::set<uint64_t> seen{id};
    // If skill 1 needs 2, 2 needs 3 and 3 needs 1, the set grows to 1, 2, 3 and the second 1 is
    // refused. Each pass adds a new id or returns, so the walk ends even on a loop that does not
    // include this skill.
    for (uint64_t required = RequiredSkillId(); required != 0;) {
        if (!seen.insert(required).second) {
            error = "unlockRequirement.skill: the skills required before this one lead back to it";
            return false;
        }
        const auto found = content.dConfigs.find(required);
        const auto* skill =
            found == content.dConfigs.end() ? nullptr : dynamic_cast<const SkillConfig*>(found->second);
        if (!skill) {
            error = "unlockRequirement.skill: names " + std::to_string(required) + ", which is not a skill";
            return false;
        }
        required = skill->RequiredSkillId();
    }
    return true;
}
