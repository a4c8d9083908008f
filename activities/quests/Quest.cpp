/*
 * Keeps one quest's count and moves it from in progress to claimable once the target is met.
 */
#include "activities/quests/Quest.h"

#include <limits>

double Quest::TargetValue() const {
    const QuestConfig* config = Config();
    // Against infinity the progress is 0 and the requirement stays unmet.
    return config ? config->target : std::numeric_limits<double>::infinity();
}

float Quest::Progress() const {
    return static_cast<float>(currentValue / TargetValue());
}

void Quest::Increase() {
    if (state != QuestState::InProgress) return;
    // A count already at the target isn't raised, but the state still moves on below.
    if (Progress() < 1) currentValue += 1;
    if (RequirementMet()) state = QuestState::RewardsToClaim;
}

void Quest::DescribeFields(FieldVisitor& fields) {
    BaseData::DescribeFields(fields);
    fields("state", state);
    fields("currentValue", currentValue);
}
