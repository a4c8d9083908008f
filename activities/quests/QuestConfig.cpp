#include "activities/quests/QuestConfig.h"

#include <cmath>

void QuestConfig::DescribeFields(FieldVisitor& fields) {
    ScriptableConfig::DescribeFields(fields);
    fields("title", title);
    fields("reward", reward);
    fields("target", target);
}

bool QuestConfig::Validate(const MasterConfig&, std::string& error) const {
    if (std::isfinite(target) && target > 0) return true;
    error = "target: a quest needs a count above 0 to reach, found " + std::to_string(target);
    return false;
}

void MiniRewardQuestConfig::DescribeFields(FieldVisitor& fields) {
    QuestConfig::DescribeFields(fields);
    fields("type", type);
}

void QuestsConfig::DescribeFields(FieldVisitor& fields) {
    ScriptableConfig::DescribeFields(fields);
    fields("mainReward", mainReward);
}
