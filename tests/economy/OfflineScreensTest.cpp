/*
 * Checks the text, buttons and flags that three screen-state objects (popup, storage panel and
 * badge) derive from one shared offline storage record. The fixture installs a fake video service,
 * opens the island and lets half an hour pass, so a test begins with income already waiting. A
 * test then shows a state object, acts through it or directly on the storage, and compares the
 * fields with values worked out from the config. The states read the record when shown and follow
 * its changes until hidden.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/Events.h"
#include "core/IntExtensions.h"
#include "core/NumberUtils.h"
#include "economy/offline/OfflineIncomePopupState.h"
#include "economy/offline/OfflineStorageBadgeState.h"
#include "economy/offline/OfflineStoragePanelState.h"
#include "tests/economy/OfflineFixture.h"

namespace {

// The fixture's player back from half an hour away, with the popup and the storage screens at hand.
class OfflineScreensTest : public OfflineFixture {
protected:
    OfflineScreensTest() {
        auto service = std::make_unique<InstantRewardedVideo>();
        // The raw pointer has to be taken before the move, because service is empty afterwards and
        // the tests still need to set skipEveryVideo and read placements.
        videos = service.get();
        RewardedVideo::Install(std::move(service));
        StartAndOpenIsland();
        Away(1800);
    }

    InstantRewardedVideo* videos = nullptr;
    // The three states are built before the constructor body runs, so they bind to the record
    // before the island is opened and before any time away is credited.
    OfflineIncomePopupState popup{Storage()};
    OfflineStoragePanelState panel{Storage()};
    OfflineStorageBadgeState badge{Storage()};
};

TEST_F(OfflineScreensTest, ThePopupShowsTheWaitingAmountInItsFormat) {
    // Set before Show so that the text built there already uses it; {0} is replaced by the
    // formatted price.
    config->amountFormat = "+{0} coins";

    popup.Show();

    EXPECT_EQ(popup.header, "Offline Income");
    EXPECT_EQ(popup.boostCaption, "Triple Up!");
    EXPECT_EQ(popup.amountText,
              "+" + NumberUtils::ToPrice(Storage().TotalAmountProducedOffline()) + " coins");
    EXPECT_TRUE(popup.boostInteractable);
}

TEST_F(OfflineScreensTest, AWatchedVideoBoostsAndCollectsTheTripledAmount) {
    // Read before the video, because boosting raises the total that the same call returns
    // afterwards.
    const double waiting = Storage().TotalAmountProducedOffline();
    popup.Show();

    popup.DoubleUp();

    // Comparing the whole list also proves that one video was requested, not several.
    EXPECT_EQ(videos->placements, std::vector<std::string>{"offline_income"});
    EXPECT_DOUBLE_EQ(Coins(), waiting * config->adMultiplier);
    EXPECT_EQ(Storage().TotalAmountProducedOffline(), 0);
}

TEST_F(OfflineScreensTest, ASkippedVideoOrNoVideoServiceLeavesTheAmountUnboosted) {
    // Covers two ways of getting no reward in one run: a video that is skipped, then no service at
    // all. The total must survive both and be paid unmultiplied on Close.
    const double waiting = Storage().TotalAmountProducedOffline();
    videos->skipEveryVideo = true;
    popup.DoubleUp();
    RewardedVideo::Install(nullptr);
    popup.DoubleUp();

    EXPECT_FALSE(Storage().IsBoosted());
    EXPECT_DOUBLE_EQ(Storage().TotalAmountProducedOffline(), waiting);

    popup.Close();
    EXPECT_DOUBLE_EQ(Coins(), waiting);
}

TEST_F(OfflineScreensTest, AShownPopupFollowsTheRecordAndAHiddenOneDoesNot) {
    popup.Show();
    // Show refreshes by itself, so the later checks compare with this count instead of a fixed
    // number.
    const int shownRefreshes = popup.refreshes;

    // Boosting the record directly, not through DoubleUp, shows that the popup listens to the
    // record and isn't merely updating itself.
    Storage().Boost();
    EXPECT_EQ(popup.refreshes, shownRefreshes + 1);
    EXPECT_FALSE(popup.boostInteractable);
    EXPECT_EQ(popup.amountText, NumberUtils::ToPrice(Storage().TotalAmountProducedOffline()));

    popup.Hide();
    // A second return changes the record, but the hidden popup must not refresh, so the count
    // stays at one above the baseline.
    Away(900);
    EXPECT_EQ(popup.refreshes, shownRefreshes + 1);
}

TEST_F(OfflineScreensTest, TheBuildingRowsShowWhatEachBuildingMadeAndAddUpToWhatCollectingGrants) {
    // A stage and a skill that leave fractions of a coin, two returns and a boost.
    Storage().level = 1;
    // Added after the first 1800 seconds were credited, so its 20 percent applies to the second
    // return only.
    TestEconomyInputs::Install().AddSkill(ModType::OfflineProffits, 20);
    Away(2000);
    Storage().Boost();
    popup.Show();

    // An assertion that stops the test, because the rows are indexed below.
    ASSERT_EQ(popup.buildings.size(), 2u);
    double shownSum = 0;
    for (const OfflineIncomePopupState::BuildingRow& row : popup.buildings) {
        EXPECT_EQ(row.amountText, NumberUtils::ToPrice(row.amount));
        EXPECT_EQ(row.amount, std::round(row.amount)) << "a row shows whole coins";
        shownSum += row.amount;
    }
    EXPECT_GE(popup.buildings[0].amount, popup.buildings[1].amount)
        << "the building that made most comes first";
    // The small building's share of the two returns (10 coins every 30 s, against 250 every 7 minutes): the
    // first at the first stage, the second at the second stage with the skill.
    const double hutShare =
        (10 * std::floor(1800 / 30.0) + 10 * std::floor(2000 / 30.0) * 1.5 * 1.2) * config->adMultiplier;
    // The small building's share comes to (60 * 10 + 66 * 10 * 1.8) = 1788 coins before the boost.
    // The other building is checked as the rest of the total, and the tolerance of 1 leaves room
    // for rounding each row to whole coins.
    const double total = Storage().TotalAmountProducedOffline();
    EXPECT_NEAR(popup.buildings[1].amount, hutShare, 1) << "each row is its building's share";
    EXPECT_NEAR(popup.buildings[0].amount, total - hutShare, 1);

    popup.Close();
    EXPECT_EQ(Coins(), shownSum) << "the rows add up to what collecting grants";
    EXPECT_TRUE(Storage().WaitingByBuilding().empty());
}

TEST_F(OfflineScreensTest, ThePanelShowsTheStagesProgressAndAPayableInstalment) {
    panel.Show();

    // The shown level is one above the stored one: a stored level of 0 reads "Level 1" and uses
    // stages[0].
    EXPECT_EQ(panel.levelText, "Level 1");
    EXPECT_EQ(panel.currentStageText, config->stages[0].bonusesText);
    EXPECT_EQ(panel.nextStageText, config->stages[1].bonusesText);
    EXPECT_EQ(panel.progressText, "0/100");
    EXPECT_EQ(panel.payButtonText, "Upgrade <sprite=2>40");
    EXPECT_TRUE(panel.payButtonEnabled);
    EXPECT_TRUE(panel.IsTreasureShown(0));
    EXPECT_FALSE(panel.IsTreasureShown(1));
}

TEST_F(OfflineScreensTest, AfterAnInstalmentThePayButtonCountsDownEverySecond) {
    player->inventory.AddItem(kPlanks, 1000);
    panel.Show();
    badge.Show();
    EXPECT_TRUE(badge.iconShown);

    panel.Pay();
    EXPECT_EQ(panel.progressText, "40/100");
    // The instalment of 40 out of the 100 this stage asks gives 0.4.
    EXPECT_FLOAT_EQ(panel.progressBarTarget, 0.4f);
    EXPECT_FALSE(panel.payButtonEnabled);
    EXPECT_EQ(panel.payButtonText, IntExtensions::Time(OfflineIncome::SECONDS_BETWEEN_PAYMENTS));
    EXPECT_FALSE(badge.iconShown);

    // The clock moves first and the event is raised by hand afterwards, since the panel rewrites
    // its countdown on that event.
    clock.Advance(60);
    Step();
    Events::OnEverySecond.Raise();
    EXPECT_EQ(panel.payButtonText, IntExtensions::Time(OfflineIncome::SECONDS_BETWEEN_PAYMENTS - 60));
}

TEST_F(OfflineScreensTest, AReachedStageFillsTheBarBeforeTheNewStageIsShown) {
    player->inventory.AddItem(kPlanks, 1000);
    // With 80 already paid, an instalment of 40 is enough to reach the 100 of the first stage.
    Storage().currencyPaid = 80;
    panel.Show();

    panel.Pay();
    EXPECT_TRUE(panel.fillingForNewStage);
    EXPECT_EQ(panel.progressBarTarget, 1);
    // The old stage's text must stay while the bar is still filling; only OnProgressBarFilled,
    // called by hand here, switches the panel to the new stage.
    EXPECT_EQ(panel.currentStageText, config->stages[0].bonusesText);

    panel.OnProgressBarFilled();
    EXPECT_FALSE(panel.fillingForNewStage);
    EXPECT_EQ(panel.levelText, "Level 2");
    EXPECT_EQ(panel.currentStageText, config->stages[1].bonusesText);
    // The new stage starts from zero, so nothing paid towards the old one carries over.
    EXPECT_EQ(panel.progressText, "0/150");
    EXPECT_TRUE(panel.IsTreasureShown(1));
}

TEST_F(OfflineScreensTest, AtTheLastStageThePanelShowsMaxLevelTwiceAndTheBadgeStaysOff) {
    // Stored level 2 is the last stage, which leaves no next stage to describe and nothing to pay
    // for.
    Storage().level = 2;
    panel.Show();
    badge.Show();

    EXPECT_EQ(panel.progressText, "MAX LEVEL");
    EXPECT_EQ(panel.payButtonText, "MAX LEVEL");
    EXPECT_FALSE(panel.payButtonEnabled);
    EXPECT_TRUE(panel.nextStageText.empty());
    EXPECT_EQ(panel.progressBarTarget, 1);
    EXPECT_FALSE(badge.iconShown);
}

}  // namespace
