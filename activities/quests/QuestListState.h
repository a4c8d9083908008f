#pragma once

#include <cstdint>
#include <string>
#include <vector>

class ItemConfig;
class QuestsManager;

// One row of the quest list, ready for drawing.
struct QuestRow {
    uint64_t id = 0;
    std::string title;
    // "{current}/{target}" as plain numbers.
    std::string progressText;
    float progress = 0;
    bool claimEnabled = false;
    // The done mark: claimed today.
    bool done = false;
    const ItemConfig* rewardItem = nullptr;
    // What a claim would grant now: a reward of seconds of income follows the income.
    double rewardAmount = 0;
};

// What the daily quest window shows: the rows in list order, the main reward's progress and claim button
// and the time to the reset.
struct QuestPopupState {
    std::vector<QuestRow> rows;
    std::string completedText;
    float mainProgress = 0;
    bool mainClaimEnabled = false;
    const ItemConfig* mainRewardItem = nullptr;
    double mainRewardAmount = 0;
    std::string resetTimerText;
};

// The window's state now: claimable quests first, then quests in progress by progress (highest first), then
// the quests claimed today.
QuestPopupState DescribeQuestPopup(QuestsManager& quests, int secondsToReset);
