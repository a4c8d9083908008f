/*
 * Builds a skill's description from its configuration, empty without one, and passes the level and
 * that text to the visitor.
 */
#include "economy/skills/Skill.h"

#include "economy/skills/ModText.h"

std::string Skill::Description() const {
    const SkillConfig* config = Config();
    return config ? FormatWith(config->description, PercentText(config->mod)) : std::string();
}

void Skill::DescribeFields(FieldVisitor& fields) {
    BaseData::DescribeFields(fields);
    fields("level", level);
    fields.Derived("Description", Description());
}
