/*
 * Turns the achievement records into rows of finished text for the list screen.
 * DescribeAchievements builds a row for each record through DescribeRow, which takes its wording
 * from Goal, and then sorts the rows by progress. The records are only read here.
 */
#include "activities/achievements/AchievementListState.h"

#include <algorithm>

#include "activities/achievements/AchievementManager.h"

namespace {

// A type number outside the enum matches no case and gives an empty text.
std::string Goal(AchievementConfig::Type type, int threshold) {
    const std::string count = std::to_string(threshold);
    switch (type) {
        case AchievementConfig::Type::AnimalsFound:
            return "Find " + count + " animals";
        case AchievementConfig::Type::ChestsFound:
            return "Find " + count + " chests";
        case AchievementConfig::Type::MonsterKilled:
            return "Defeat " + count + " monsters";
        case AchievementConfig::Type::InvestmentsMade:
            return "Take up " + count + " villagers' ideas";
        case AchievementConfig::Type::ExpeditionsCompleted:
            return "Complete " + count + " expeditions";
        case AchievementConfig::Type::ResearchDone:
            return "Complete " + count + " researches";
        case AchievementConfig::Type::GeneratorUpgraded:
            return "Upgrade buildings " + count + " times";
    }
    return {};
}

// A record without a configuration has no current threshold, so it comes out as complete, with an
// empty title and no reward.
AchievementRow DescribeRow(const Achievement& achievement) {
    AchievementRow row;
    row.id = achievement.id;
    row.progress = achievement.Progress();
    row.claimEnabled = achievement.CanBeClaimed();
    row.complete = achievement.IsMaxed();
    const int level = std::max(achievement.level, 0);
    // Levels are saved from 0 but shown from 1: after two claims the player works on level 3. Once
    // complete there is no next level, so the number of claims is shown as it is.
    row.levelText = std::to_string(row.complete ? level : level + 1);
    row.progressText = row.complete ? "Complete"
                                    : std::to_string(achievement.count) + "/" +
                                          std::to_string(achievement.CurrentThreshold().value_or(0));
    if (const AchievementConfig* config = achievement.Config()) {
        row.title = config->title;
        row.icon = config->icon;
        // The row borrows the reward from the configuration and must not outlive it.
        row.reward = config->reward.get();
        row.description = row.complete ? "Every goal reached"
                                       : Goal(config->type, achievement.CurrentThreshold().value_or(0));
    }
    return row;
}

}  // namespace

std::vector<AchievementRow> DescribeAchievements(AchievementManager& achievements) {
    std::vector<AchievementRow> rows;
    for (const Achievement* achievement : achievements.GetAllData(AchievementManager::kAllRecords))
        rows.push_back(DescribeRow(*achievement));
    // Progress passes 1 when the count overshoots, so such a claimable row stands above the
    // completed ones, which stay at 1. Equal rows keep the order of the records.
    std::stable_sort(rows.begin(), rows.end(), [](const AchievementRow& a, const AchievementRow& b) {
        return a.progress > b.progress;
    });
    return rows;
}
