#pragma once

#include <cstdint>
#include <vector>

#include "activities/quests/Quest.h"
#include "core/data/DataHolder.h"
#include "engine/Signal.h"

// The player's daily quests: every configured quest is part of every day. It counts the bus events the
// quests ask for, pays claims and the day's main reward, and starts the quests (and the main reward) over at
// each daily reset.
class QuestsManager : public DataHolder<Quest, QuestConfig> {
public:
    QuestsManager();

    // The day's main reward has been claimed; cleared at the daily reset, so it is there to earn every day.
    bool mainRewardClaimed = false;

    // Counts the event for every quest of a kind that counts it.
    void Count(const QuestEvent& event);
    // Pays a quest that reached its target and has not been claimed.
    void Claim(uint64_t id);
    // Pays the main reward once every quest of the day is claimed, once a day.
    void ClaimMainReward();

    // The quests of today's set not claimed yet.
    std::vector<Quest*> GetAvailable();
    // Part of today's set: a quest that was reached stays, one that can no longer be done is left out.
    bool IsOffered(const Quest& quest) const;
    bool IsCompleted(uint64_t id);
    int GetCurrentMainRewardProgressValue() const;
    int GetTargetMainRewardProgressValue() const;
    // Claimed quests over the quests of today's set; not a number without quests, so the main reward never
    // comes then.
    float GetMainRewardProgress() const;
    bool AnyQuestsToClaim() const;

    // Every quest back to 0 and in progress, and the main reward to earn again.
    void ClearAllData() override;

    void DescribeFields(FieldVisitor& fields) override;

private:
    void OnDailyReset();

    std::vector<engine::Subscription> subscriptions_;
};
