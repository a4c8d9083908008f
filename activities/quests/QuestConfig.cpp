/*
 * Reads the quest settings field by field, rejects unusable targets and decides whether a research
 * quest can still be done.
 */
#include "activities/quests/QuestConfig.h"

#include <cmath>

#include "core/App.h"
#include "core/Player.h"

void QuestConfig::DescribeFields(FieldVisitor& fields) {
    ScriptableConfig::DescribeFields(fields);
    fields("title", title);
    fields("reward", reward);
    fields("target", target);
}

bool QuestConfig::Validate(const MasterConfig&, std::string& error) const {
    // Progress divides by the target, so 0, infinity and NaN are all refused.
    if (std::isfinite(target) && target > 0) return true;
    error = "target: a quest needs a count above 0 to reach, found " + std::to_string(target);
    return false;
}

void MiniRewardQuestConfig::DescribeFields(FieldVisitor& fields) {
    QuestConfig::DescribeFields(fields);
    fields("type", type);
}

bool ResearchsQuestConfig::CanBeDone() const {
    // Without a player there is nothing to rule the quest out, so it counts as doable.
    return !App::Player || !App::Player->researches.GetAvailable().empty();
}

void QuestsConfig::DescribeFields(FieldVisitor& fields) {
    ScriptableConfig::DescribeFields(fields);
    fields("mainReward", mainReward);
}
