/*
 * Checks the achievements window against chests that are reported as found. The finds are raised
 * as events before the window opens; the tests then read the first row of the list, tap its claim
 * button and compare both the gems and the row's new texts.
 */
#include <gtest/gtest.h>

#include "activities/minirewards/MiniRewardType.h"
#include "core/Events.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/effects/UIIcon.h"
#include "presentation/screens/AchievementsPanel.h"
#include "presentation/ui/MButton.h"
#include "tests/presentation/ScreenPanelTest.h"

namespace {

constexpr uint64_t kGems = 638400000000002002;
constexpr uint64_t kTreasureHunter = 638400000000016002;

// The achievements window; "Treasure hunter" counts chests to 5, 15, 40 … and pays 3 gems a level.
class ScreenAchievementsTest : public ScreenPanelTest {
protected:
    ScreenAchievementsTest() : panel(BuildAchievementsPanel(windows)) { StartWindowManager(); }

    void FindChests(int count) {
        // One event for each chest, so no treasure has to stand on an island for the count to
        // grow.
        for (int chest = 0; chest < count; ++chest) Events::OnMiniRewardFound.Raise(MiniRewardType::Chest);
    }
    UIAchievementSlot& FirstRow() { return *panel.list->slots.front(); }

    UIAchievementsPopup& panel;
};

// The progress isn't cut off at the goal: 7 chests read 7/5. A claim doesn't use the chests up
// either, so the next level starts at 7/15 and its button stays off until 15.
TEST_F(ScreenAchievementsTest, AReachedAchievementLeadsTheListAndItsClaimMovesItToTheNextLevel) {
    FindChests(7);
    Open(WindowID::AchievementsPopup);
    ASSERT_EQ(FirstRow().itemID, kTreasureHunter);
    EXPECT_EQ(FirstRow().txtTitle->DisplayedText(), "Treasure hunter");
    EXPECT_EQ(FirstRow().txtLevel->DisplayedText(), "1");
    EXPECT_EQ(FirstRow().txtProgress->DisplayedText(), "7/5");
    EXPECT_EQ(FirstRow().txtDescription->DisplayedText(), "Find 5 chests");
    EXPECT_EQ(FirstRow().imgIcon->sprite, "icons/achievements/chests");
    EXPECT_TRUE(FirstRow().rewardIcon->Owner().ActiveSelf());
    EXPECT_EQ(FirstRow().rewardIcon->txtAmount->DisplayedText(), "x3") << "what a claim pays";
    const double gems = Held(kGems);

    Tap(FirstRow().btnClaim->Owner());
    Step();

    EXPECT_EQ(Held(kGems), gems + 3);
    // The first row is looked up again, because the claim may have changed the order of the list.
    const UIAchievementSlot& hunter = FirstRow();
    ASSERT_EQ(hunter.itemID, kTreasureHunter) << "2 of the next 10 chests still lead the list";
    EXPECT_EQ(hunter.txtLevel->DisplayedText(), "2");
    EXPECT_EQ(hunter.txtProgress->DisplayedText(), "7/15");
    EXPECT_EQ(hunter.txtDescription->DisplayedText(), "Find 15 chests");
    EXPECT_FALSE(hunter.btnClaim->Interactable());
}

TEST_F(ScreenAchievementsTest, BelowItsThresholdAnAchievementRefusesTheClaim) {
    FindChests(4);
    Open(WindowID::AchievementsPopup);
    ASSERT_EQ(FirstRow().itemID, kTreasureHunter);
    const double gems = Held(kGems);

    // The tap goes to a button that is switched off, so the gems must stay as they were.
    Tap(FirstRow().btnClaim->Owner());

    EXPECT_FALSE(FirstRow().btnClaim->Interactable());
    EXPECT_EQ(FirstRow().txtProgress->DisplayedText(), "4/5");
    EXPECT_EQ(Held(kGems), gems);
}

}  // namespace
