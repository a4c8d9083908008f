/*
 * Keeps the completed steps as a plain list: recording appends without looking for repeats, and a
 * linear search answers the queries, so a repeated entry doesn't change their result.
 */
#include "tutorial/TutorialManager.h"

#include <algorithm>

#include "core/config/Fields.h"
#include "services/analytics/AnalConsts.h"

void TutorialManager::Complete(Type id) {
    completedTutorials.push_back(id);
    AnalConsts::TutorialStepCompleted(static_cast<int>(id));
}

void TutorialManager::CompleteAll() {
    // Counts from 0 to 10, relying on enum values without gaps and on ShowPrestige being the
    // highest.
    for (int value = 0; value <= static_cast<int>(Type::ShowPrestige); ++value) {
        completedTutorials.push_back(static_cast<Type>(value));
    }
}

bool TutorialManager::IsStepCompleted(Type id) const {
    return std::find(completedTutorials.begin(), completedTutorials.end(), id) != completedTutorials.end();
}

bool TutorialManager::IsCompleted() const {
    return IsStepCompleted(Type::ShowPrestige);
}

void TutorialManager::DescribeFields(FieldVisitor& fields) {
    fields("completedTutorials", completedTutorials);
}
