/*
 * Builds a snapshot of the quest window from the manager's records. Quests that aren't offered
 * today are dropped, the rest are sorted and each is copied into a row, so the rows keep no
 * pointer to a quest. The main reward's figures come from the manager and its item and amount from
 * the configuration, when one is loaded.
 */
#include "activities/quests/QuestListState.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "activities/quests/QuestsManager.h"
#include "core/IntExtensions.h"

namespace {

std::string PlainNumber(double value) {
    std::ostringstream text;
    // Fifteen digits keep large counts out of exponent form: 1234567 prints in full, where the
    // default six digits would give 1.23457e+06. Whole values get no decimals.
    text << std::setprecision(15) << value;
    return text.str();
}

int ListRank(QuestState state) {
    switch (state) {
        case QuestState::RewardsToClaim:
            return 0;
        case QuestState::InProgress:
            return 1;
        case QuestState::Completed:
            break;
    }
    return 2;
}

QuestRow DescribeRow(const Quest& quest) {
    QuestRow row;
    row.id = quest.id;
    row.progress = quest.Progress();
    row.progressText = PlainNumber(quest.CurrentValue()) + "/" + PlainNumber(quest.TargetValue());
    row.claimEnabled = quest.RequirementMet() && quest.state == QuestState::RewardsToClaim;
    row.done = quest.state == QuestState::Completed;
    if (const QuestConfig* config = quest.Config()) {
        row.title = config->title;
        row.rewardItem = config->reward.Item();
        row.rewardAmount = config->reward.Amount().value_or(0);
    }
    return row;
}

}  // namespace

QuestPopupState DescribeQuestPopup(QuestsManager& quests, int secondsToReset) {
    QuestPopupState popup;
    std::vector<Quest*> ordered = quests.GetAllData(QuestsManager::kAllRecords);
    // Removes pointers from this local list; the manager's records stay untouched.
    std::erase_if(ordered, [&quests](const Quest* quest) { return !quests.IsOffered(*quest); });
    // Rank decides first, then progress: 4/5 comes before 1/2. Quests equal in both keep the order
    // GetAllData gave them.
    std::stable_sort(ordered.begin(), ordered.end(), [](const Quest* a, const Quest* b) {
        if (ListRank(a->state) != ListRank(b->state)) return ListRank(a->state) < ListRank(b->state);
        return a->Progress() > b->Progress();
    });
    for (const Quest* quest : ordered) popup.rows.push_back(DescribeRow(*quest));

    popup.completedText = "Completed: " + std::to_string(quests.GetCurrentMainRewardProgressValue()) + "/" +
                          std::to_string(quests.GetTargetMainRewardProgressValue());
    popup.mainProgress = quests.GetMainRewardProgress();
    // With no quests offered the progress is NaN, the comparison is false and the button stays
    // off.
    popup.mainClaimEnabled = !quests.mainRewardClaimed && popup.mainProgress >= 1;
    if (const QuestsConfig* set = App::Configs ? App::Configs->Get<QuestsConfig>() : nullptr) {
        popup.mainRewardItem = set->MainReward().Item();
        popup.mainRewardAmount = set->MainReward().Amount().value_or(0);
    }
    popup.resetTimerText =
        "DAILY QUESTS RESET IN: <color=#ffffff>" + IntExtensions::Time(secondsToReset) + "</color>";
    return popup;
}
