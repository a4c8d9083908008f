/*
 * Checks the daily quests window: the order and state of its rows, the claiming of rewards, the
 * way to the achievements and the scrolling of a long list. Quests advance through the same event
 * that finding a chest raises, so the tests raise it before they open the window, then tap the
 * claim buttons and compare the gems held before and after.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "activities/minirewards/MiniRewardType.h"
#include "core/Events.h"
#include "engine/ui/Text.h"
#include "presentation/screens/AchievementsPanel.h"
#include "presentation/screens/QuestsPanel.h"
#include "presentation/ui/MButton.h"
#include "presentation/ui/UIScrollView.h"
#include "tests/presentation/ScreenPanelTest.h"

namespace {

constexpr uint64_t kGems = 638400000000002002;
constexpr uint64_t kFindChests = 638400000000015002;

// The daily quests window beside the achievements; "Find 3 chests" pays 2 gems. The tutorial is done, so the
// island-wide researches are there to complete and every quest of the day is on.
class ScreenQuestsTest : public ScreenPanelTest {
protected:
    // Both panels are built before the manager starts, as it takes the windows it finds at that
    // moment.
    ScreenQuestsTest() : panel(BuildQuestsPanel(windows)) {
        BuildAchievementsPanel(windows);
        StartWindowManager();
        player->tutorial.CompleteAll();
        // The day is settled as the game does at load, so that its reset does not clear what the test counts.
        player->GlobalResetTimestamp();
    }

    void FindChests(int count) {
        for (int chest = 0; chest < count; ++chest) Events::OnMiniRewardFound.Raise(MiniRewardType::Chest);
    }
    // Gives the row that is first at the time of the call, and the list must not be empty. A claim
    // reorders the rows, so the claimed one is then read from the back.
    UIQuestSlot& FirstRow() { return *panel.list->slots.front(); }

    UIQuestPopup& panel;
};

TEST_F(ScreenQuestsTest, AReachedQuestComesFirstAndItsClaimPaysAndMarksItDone) {
    FindChests(3);
    Open(WindowID::Quests);
    ASSERT_EQ(FirstRow().itemID, kFindChests);
    EXPECT_EQ(FirstRow().txtTitle->DisplayedText(), "Find 3 chests");
    EXPECT_EQ(FirstRow().txtProgress->DisplayedText(), "3/3");
    // Kept to measure the difference, so the test does not depend on how many gems a new player
    // has.
    const double gems = Held(kGems);

    Tap(FirstRow().btnClaim->Owner());
    Step();

    EXPECT_EQ(Held(kGems), gems + 2);
    const UIQuestSlot& claimed = *panel.list->slots.back();
    EXPECT_EQ(claimed.itemID, kFindChests) << "a claimed quest goes to the end of the list";
    EXPECT_TRUE(claimed.objDone->ActiveSelf());
    EXPECT_FALSE(claimed.btnClaim->Owner().ActiveSelf());
    EXPECT_EQ(panel.txtCompleted->DisplayedText(), "Completed: 1/5");
}

TEST_F(ScreenQuestsTest, AQuestInProgressAndTheMainRewardRefuseTheirClaims) {
    FindChests(2);
    Open(WindowID::Quests);
    UIQuestSlot* chests = nullptr;
    // Searched by id, because a quest still in progress has no assured place in the list.
    for (const auto& slot : panel.list->slots) {
        if (slot->itemID == kFindChests) chests = slot.Get();
    }
    ASSERT_NE(chests, nullptr);
    EXPECT_EQ(chests->txtProgress->DisplayedText(), "2/3");
    const double gems = Held(kGems);

    // Both taps land on buttons that are not interactable, and neither may pay.
    Tap(chests->btnClaim->Owner());
    Tap(panel.btnClaimMain->Owner());

    EXPECT_FALSE(chests->btnClaim->Interactable());
    EXPECT_FALSE(panel.btnClaimMain->Interactable());
    EXPECT_EQ(Held(kGems), gems);
    EXPECT_EQ(panel.txtCompleted->DisplayedText(), "Completed: 0/5");
    // Only the prefix is compared, as the time after it changes.
    EXPECT_EQ(panel.txtTimer->text.rfind("DAILY QUESTS RESET IN: ", 0), 0u);
}

TEST_F(ScreenQuestsTest, TheAchievementsButtonOpensTheAchievements) {
    Open(WindowID::Quests);

    Tap(panel.btnAchievements->Owner());
    StepSeconds(1);

    EXPECT_TRUE(manager->IsOpened(WindowID::AchievementsPopup));
}

TEST_F(ScreenQuestsTest, EveryQuestOfTheDayHasARowAndThoseBeyondTheWindowSlideIn) {
    // Two quests more than the window's five rows.
    player->quests.data[1];
    // Indexing with an unused id adds an entry, which takes the day's five quests to seven.
    player->quests.data[2];
    const std::size_t quests = player->quests.data.Size();
    Open(WindowID::Quests);

    ASSERT_EQ(panel.list->slots.size(), quests);
    // A row hidden through a parent counts as not shown, which its own active flag would miss.
    const auto shown = std::ranges::count_if(
        panel.list->slots, [](const auto& slot) { return slot->Owner().ActiveInHierarchy(); });
    EXPECT_EQ(shown, 5) << "the rest wait below the window";
    auto* scroll = panel.Owner().GetComponentInChildren<UIScrollView>();
    ASSERT_NE(scroll, nullptr);
    // A vertical position of 0 is the bottom of the list; the Step lets the rows follow.
    scroll->SetVerticalNormalizedPosition(0);
    Step();
    EXPECT_TRUE(panel.list->slots.back()->Owner().ActiveInHierarchy())
        << "slid to the end, the last row shows";
}

}  // namespace
