/*
 * Turns game events into quest progress and pays the claims. The constructor subscribes to the
 * bus, and each game event becomes a QuestEvent that Count offers to the records in data. Increase
 * makes a quest claimable, Claim completes it, and the daily reset puts it back in progress. The
 * main reward compares completed quests with offered ones, so IsOffered shapes both the day's list
 * and its goal.
 */
#include "activities/quests/QuestsManager.h"

#include <algorithm>
#include <limits>

#include "core/App.h"
#include "core/Events.h"
#include "core/Log.h"
#include "core/config/ConfigManager.h"
#include "services/analytics/AnalConsts.h"

namespace {

void PlayQuestSound() {
    if (App::Audio) App::Audio->Play("questCompleted");
}

}  // namespace

QuestsManager::QuestsManager() {
    // The handlers capture this, so they must not run after the manager is gone. The id that comes
    // with an event is dropped, because quests match on the source and, for treasures, the kind.
    subscriptions_.push_back(Events::OnGeneratorUpgraded.Add(
        [this](uint64_t) { Count({.source = QuestSource::GeneratorUpgraded}); }));
    subscriptions_.push_back(
        Events::OnMiniGameEnded.Add([this](uint64_t) { Count({.source = QuestSource::MiniGameEnded}); }));
    subscriptions_.push_back(Events::OnMiniRewardFound.Add([this](MiniRewardType type) {
        Count({.source = QuestSource::MiniRewardFound, .miniReward = type});
    }));
    subscriptions_.push_back(Events::OnResearchComplete.Add(
        [this](uint64_t) { Count({.source = QuestSource::ResearchComplete}); }));
    subscriptions_.push_back(Events::OnGlobalReset.Add([this] { OnDailyReset(); }));
}

void QuestsManager::Count(const QuestEvent& event) {
    for (auto& [id, quest] : data) {
        const QuestConfig* config = quest.Config();
        // A matching quest that is claimable or completed ignores the call inside Increase.
        if (config && config->Counts(event)) quest.Increase();
    }
}

void QuestsManager::Claim(uint64_t id) {
    Quest* quest = GetData(id);
    if (!quest || quest->Progress() < 1 || quest->state == QuestState::Completed) return;
    // Completed is set before paying, so a second claim made from within the payout stops at the
    // check above.
    quest->state = QuestState::Completed;
    const QuestConfig* config = quest->Config();
    if (config) config->reward.Claim();
    PlayQuestSound();
    Events::OnQuestCompleted.Raise(id);
    if (config) AnalConsts::QuestCompleted(config->title);
}

void QuestsManager::ClaimMainReward() {
    // Written as a negated comparison so that NaN, the progress of a day without quests, also
    // returns here; a plain "< 1" would let it through.
    if (!(GetMainRewardProgress() >= 1) || mainRewardClaimed) return;
    const QuestsConfig* set = App::Configs ? App::Configs->Get<QuestsConfig>() : nullptr;
    if (!set) {
        Log::Wrn("[Quests] The content has no QuestsConfig: there is no main reward to claim");
        return;
    }
    // Set only after the configuration was found, so a missing one doesn't use up the day's claim.
    mainRewardClaimed = true;
    set->MainReward().Claim();
    Events::OnQuestsUpdated.Raise();
    PlayQuestSound();
}

std::vector<Quest*> QuestsManager::GetAvailable() {
    std::vector<Quest*> available;
    for (auto& [id, quest] : data) {
        if (quest.state != QuestState::Completed && IsOffered(quest)) available.push_back(&quest);
    }
    return available;
}

bool QuestsManager::IsOffered(const Quest& quest) const {
    // Reached and claimed quests stay in the set even when nothing more can be done. Completed
    // quests are therefore also counted in the target, which keeps the main progress from passing
    // 1.
    if (quest.state != QuestState::InProgress) return true;
    const QuestConfig* config = quest.Config();
    return !config || config->CanBeDone();
}

bool QuestsManager::IsCompleted(uint64_t id) {
    const Quest* quest = GetData(id);
    return quest && quest->state == QuestState::Completed;
}

int QuestsManager::GetCurrentMainRewardProgressValue() const {
    return static_cast<int>(std::count_if(data.begin(), data.end(), [](const auto& entry) {
        return entry.second.state == QuestState::Completed;
    }));
}

// Can shrink during the day: with four quests, one claimed and one in progress that can't be done
// any more, the main progress is 1/3 instead of 1/4.
int QuestsManager::GetTargetMainRewardProgressValue() const {
    return static_cast<int>(std::count_if(data.begin(), data.end(),
                                          [this](const auto& entry) { return IsOffered(entry.second); }));
}

float QuestsManager::GetMainRewardProgress() const {
    const int target = GetTargetMainRewardProgressValue();
    if (target == 0) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(GetCurrentMainRewardProgressValue()) / static_cast<float>(target);
}

bool QuestsManager::AnyQuestsToClaim() const {
    return std::any_of(data.begin(), data.end(),
                       [](const auto& entry) { return entry.second.state == QuestState::RewardsToClaim; });
}

void QuestsManager::ClearAllData() {
    // Resets the records in place instead of removing them. A reward that was reached but not
    // claimed is lost here without being paid.
    for (auto& [id, quest] : data) {
        quest.state = QuestState::InProgress;
        quest.currentValue = 0;
    }
    mainRewardClaimed = false;
}

void QuestsManager::DescribeFields(FieldVisitor& fields) {
    DataHolder::DescribeFields(fields);
    fields("mainRewardClaimed", mainRewardClaimed);
}

void QuestsManager::OnDailyReset() {
    ClearAllData();
    Events::OnQuestsUpdated.Raise();
}
