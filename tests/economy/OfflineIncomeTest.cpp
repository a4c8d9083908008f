/*
 * Runs the offline income storage through whole absences, from leaving the game to collecting the
 * coins, and through the daily instalments that raise its stage. Events drive the absences: the
 * first start notes the time, the island's opening animation lets absences count, and a later
 * return turns the time away into earnings. The test clock supplies the time, and the fixture's
 * buildings count how they were reached, which tells an amount waiting to be collected from one
 * paid into their stores. StartAndOpenIsland has to come before Away for an absence to count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/Events.h"
#include "core/IntExtensions.h"
#include "core/save/SaveText.h"
#include "services/analytics/AnalyticsJournal.h"
#include "services/consent/GDRPConsent.h"
#include "tests/economy/OfflineFixture.h"
#include "tests/services/JournalRecords.h"

namespace {

// What the fixture's buildings earn over whole cycles of an absence that starts with empty timers.
double EarnedFromFreshTimers(int seconds) {
    // Part cycles earn nothing yet: 1385 s hold 46 cycles of 30 s and 3 of 420 s, so 460 + 750 =
    // 1210.
    return 10 * std::floor(seconds / 30.0) + 250 * std::floor(seconds / 420.0);
}

// Counts the change events raised while the action runs. The subscription is declared after the
// counter and so is destroyed before it, which keeps the callback's reference valid for as long as
// the subscription lives.
int CountChanges(const std::function<void()>& action) {
    int changes = 0;
    engine::Subscription counting = Events::OnOfflineIncomeChanged.Add([&changes] { ++changes; });
    action();
    return changes;
}

using OfflineIncomeTest = OfflineFixture;

// With no earlier time on record there is no absence to measure, so the buildings are not asked
// and listeners hear nothing.
TEST_F(OfflineIncomeTest, TheVeryFirstRunOnlyNotesTheTime) {
    const int changes = CountChanges([] { Events::OnLevelAnimationComplete.Raise(); });

    // Zero stands for a time not yet noted.
    EXPECT_NE(Storage().lastTimeOnlineTimestamp, 0);
    EXPECT_EQ(Storage().TotalAmountProducedOffline(), 0);
    EXPECT_EQ(buildings->calculations + buildings->skips, 0);
    EXPECT_EQ(changes, 0);
}

// Three conditions have to hold before an absence counts, and a row closes one of them.
struct Gate {
    const char* name;
    bool enabled;
    bool tutorialDone;
    bool islandOpened;
};

void PrintTo(const Gate& gate, std::ostream* out) {
    *out << gate.name;
}

class OfflineIncomeGateTest : public OfflineFixture, public ::testing::WithParamInterface<Gate> {};

TEST_P(OfflineIncomeGateTest, AClosedGateComputesNothingAndThatAbsenceIsNotCountedLater) {
    const Gate gate = GetParam();
    config->isEnabled = gate.enabled;
    // The fixture completes the tutorial, so this row has to undo it.
    if (!gate.tutorialDone) player->tutorial.completedTutorials.clear();
    // This first start notes the time. Without it the absence below would earn nothing for another
    // reason than the closed gate.
    Events::OnAppPaused.Raise(false);
    if (gate.islandOpened) Events::OnLevelAnimationComplete.Raise();

    const int changes = CountChanges([this] { Away(1800); });

    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Storage().TotalAmountProducedOffline(), 0);
    EXPECT_EQ(buildings->calculations + buildings->skips, 0);

    // Opening the gate later counts only the time since the last pause or resume.
    config->isEnabled = true;
    player->tutorial.CompleteAll();
    clock.Advance(600);
    Step();
    Events::OnLevelAnimationComplete.Raise();
    // The 600 s earn 200 + 250 = 450. Had the earlier 1800 s been kept, 2400 s would earn 2050.
    EXPECT_DOUBLE_EQ(Storage().TotalAmountProducedOffline(), EarnedFromFreshTimers(600));
}

INSTANTIATE_TEST_SUITE_P(Gates, OfflineIncomeGateTest,
                         ::testing::Values(Gate{"Disabled", false, true, true},
                                           Gate{"TutorialNotDone", true, false, true},
                                           Gate{"IslandNotOpened", true, true, false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The counted part is what the first stage can hold, at most 3600 s.
struct Absence {
    const char* name;
    int seconds;
    int counted;
};

void PrintTo(const Absence& absence, std::ostream* out) {
    *out << absence.name;
}

class OfflineIncomeCapTest : public OfflineFixture, public ::testing::WithParamInterface<Absence> {};

TEST_P(OfflineIncomeCapTest, AnAbsenceCountsUpToTheStorageCapacityAndTheTimersKeepTheRemainder) {
    const Absence absence = GetParam();
    StartAndOpenIsland();

    Away(absence.seconds);

    EXPECT_DOUBLE_EQ(Storage().TotalAmountProducedOffline(), EarnedFromFreshTimers(absence.counted));
    // One calculation and no skip: the earnings wait to be collected and do not go into the stores
    // as well.
    EXPECT_EQ(buildings->calculations, 1);
    EXPECT_EQ(buildings->skips, 0);
    // The remainders follow the capped time: after 3601 s the second timer stands at 3600 % 420 =
    // 240, not 241.
    EXPECT_DOUBLE_EQ(buildings->buildings[0].timer, absence.counted % 30);
    EXPECT_DOUBLE_EQ(buildings->buildings[1].timer, absence.counted % 420);
    EXPECT_TRUE(logs.Contains("Time offline: (" + IntExtensions::Time(absence.seconds) +
                              ")    |   Clamped: (" + IntExtensions::Time(absence.counted) + ")"));
}

INSTANTIATE_TEST_SUITE_P(Absences, OfflineIncomeCapTest,
                         ::testing::Values(Absence{"TwentyThreeMinutes", 1385, 1385},
                                           Absence{"ExactlyTheCapacity", 3600, 3600},
                                           Absence{"PastTheCapacity", 3601, 3600},
                                           Absence{"ThirtyDays", 30 * 86400, 3600}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(OfflineIncomeTest, AStartedCycleFinishesOfflineAndTheStageAndModifiersMultiply) {
    Storage().level = 1;
    TestEconomyInputs::Install().AddSkill(ModType::OfflineProffits, 20);
    // The slow building is 20 s short of finishing its cycle of 420 s when the player leaves.
    buildings->buildings[1].timer = 400;
    StartAndOpenIsland();

    Away(7200 + 50);

    // The 50 s over the capacity are dropped. The head start gives 7600 / 420 = 18 whole cycles
    // instead of 17, so the buildings earn 2400 + 4500 = 6900, and 6900 * 1.2 * 1.5 = 12420. The
    // slow timer keeps the remaining 40 s.
    const double cycles = 10 * (7200 / 30) + 250 * std::floor((400 + 7200) / 420.0);
    EXPECT_DOUBLE_EQ(Storage().TotalAmountProducedOffline(), cycles * 1.2 * 1.5);
    EXPECT_DOUBLE_EQ(buildings->buildings[1].timer, std::fmod(400 + 7200, 420));
}

// Below the popup time the earnings go straight into the buildings through SkipTime. Nothing is
// left to collect, yet listeners still hear of one change.
TEST_F(OfflineIncomeTest, AnAbsenceTooShortForThePopupIsPaidOnceIntoTheBuildings) {
    StartAndOpenIsland();

    const int changes = CountChanges([this] { Away(kPopupSeconds - 1); });

    EXPECT_EQ(changes, 1);
    EXPECT_EQ(buildings->skips, 1);
    EXPECT_EQ(buildings->calculations, 0);
    EXPECT_EQ(Storage().TotalAmountProducedOffline(), 0);
    // In 59 s the fast building finishes one cycle worth 10 and keeps 29 s; the slow one finishes
    // none.
    EXPECT_DOUBLE_EQ(buildings->buildings[0].stored, EarnedFromFreshTimers(kPopupSeconds - 1));
    EXPECT_DOUBLE_EQ(buildings->buildings[0].timer, (kPopupSeconds - 1) % 30);

    // The next long absence pays only itself, counted on from the moved timers.
    Away(600);
    // Starting from 29 and 59 s, this absence finishes 20 fast cycles and 1 slow one: 200 + 250 =
    // 450.
    EXPECT_DOUBLE_EQ(Storage().TotalAmountProducedOffline(),
                     10 * std::floor((29 + 600) / 30.0) + 250 * std::floor((59 + 600) / 420.0));
}

TEST_F(OfflineIncomeTest, AmountsOfSeveralReturnsWaitTogetherUntilCollected) {
    StartAndOpenIsland();

    Away(900);
    Away(900);

    // Each return adds 300 + 500 = 800. The 60 s left on the slow timer after the first carry into
    // the second, so the two together match one absence of 1800 s, at 1600.
    EXPECT_DOUBLE_EQ(Storage().TotalAmountProducedOffline(), EarnedFromFreshTimers(1800));
}

TEST_F(OfflineIncomeTest, ABoostMultipliesTheWaitingAmountOnceAndCollectingPaysItRoundedHalfToEven) {
    buildings->buildings = {{0.5, 60}};
    StartAndOpenIsland();
    // Sixty seconds is exactly the popup limit, and that is already long enough for the amount to
    // wait for collecting.
    Away(60);
    ASSERT_DOUBLE_EQ(Storage().TotalAmountProducedOffline(), 0.5);

    const int changes = CountChanges([this] {
        Storage().Boost();
        Storage().Boost();
    });
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(Storage().IsBoosted());
    // The boost triples 0.5 to 1.5; if the second call counted too, it would be 4.5.
    EXPECT_DOUBLE_EQ(Storage().TotalAmountProducedOffline(), 1.5);

    Storage().Collect();
    // The waiting 1.5 lies halfway between 1 and 2, and the even neighbour is 2. Collecting also
    // clears the boost, so it does not carry over to the next amount.
    EXPECT_DOUBLE_EQ(Coins(), 2);
    EXPECT_EQ(Storage().TotalAmountProducedOffline(), 0);
    EXPECT_FALSE(Storage().IsBoosted());
}

TEST_F(OfflineIncomeTest, CollectingWithoutABoostPaysTheAmountAsItIs) {
    StartAndOpenIsland();
    Away(3600);

    Storage().Collect();

    // 120 fast and 8 slow cycles give 1200 + 2000 = 3200.
    EXPECT_DOUBLE_EQ(Coins(), EarnedFromFreshTimers(3600));
}

TEST_F(OfflineIncomeTest, InstalmentsRaiseTheStageOncePerDayAndAnOvershootIsLost) {
    GDRPConsent::Set(true);
    player->inventory.AddItem(kPlanks, 1000);

    Storage().Upgrade();
    EXPECT_DOUBLE_EQ(Storage().currencyPaid, kInstalment);
    EXPECT_EQ(Storage().TimeleftTillNextPay(), OfflineIncome::SECONDS_BETWEEN_PAYMENTS);

    // One second short of the full wait, so the next Upgrade is refused and currencyPaid stays at
    // 40.
    Wait(OfflineIncome::SECONDS_BETWEEN_PAYMENTS - 1);
    Storage().Upgrade();
    EXPECT_DOUBLE_EQ(Storage().currencyPaid, kInstalment);

    for (int day = 0; day < 2; ++day) {
        Wait(OfflineIncome::SECONDS_BETWEEN_PAYMENTS);
        Storage().Upgrade();
    }
    // 3 × 40 passes the price of 100: the stage is reached and the extra 20 is not carried.
    EXPECT_EQ(Storage().level, 1);
    EXPECT_EQ(Storage().currencyPaid, 0);
    EXPECT_DOUBLE_EQ(player->inventory.GetAmount(kPlanks), 1000 - 3 * kInstalment);
    EXPECT_EQ(Storage().GetCurrentCapacityInSeconds(), 7200);

    std::vector<std::pair<std::string, nlohmann::json>> reported;
    for (const nlohmann::json& record : JournalRecords(AnalyticsJournal::DefaultFile())) {
        if (record.value("event", "") == "offline_income_upgraded")
            reported.push_back(ParametersOf(record).back());
    }
    // Four calls to Upgrade leave three records, as the refused one reports nothing. The level
    // reported is the one after the payment, so the third record already says 1.
    const std::vector<std::pair<std::string, nlohmann::json>> levelAfterEachPayment{
        {"level", 0}, {"level", 0}, {"level", 1}};
    EXPECT_EQ(reported, levelAfterEachPayment);
}

TEST_F(OfflineIncomeTest, MovingTheClockNeitherShortensTheDailyWaitNorPaysMoreThanOneInstalment) {
    player->inventory.AddItem(kPlanks, 1000);
    Storage().Upgrade();

    // Set back three days: the wait is longer, never over early.
    clock.SetUnixSeconds(clock.UnixSeconds() - 3 * 86400);
    Step();
    // The last payment now lies three days in the future, so the one day of waiting grows to four.
    EXPECT_EQ(Storage().TimeleftTillNextPay(), 4 * OfflineIncome::SECONDS_BETWEEN_PAYMENTS);
    Storage().Upgrade();
    EXPECT_DOUBLE_EQ(Storage().currencyPaid, kInstalment);

    // Ten days ahead: one instalment, then a full day's wait again.
    Wait(10 * 86400);
    Storage().Upgrade();
    // The clock stands seven days past the first payment, but missed days do not add up to more
    // instalments, so this second call is refused.
    Storage().Upgrade();
    EXPECT_DOUBLE_EQ(Storage().currencyPaid, 2 * kInstalment);
    EXPECT_EQ(Storage().TimeleftTillNextPay(), OfflineIncome::SECONDS_BETWEEN_PAYMENTS);
}

TEST_F(OfflineIncomeTest, AnInstalmentThatMeetsThePriceExactlyRaisesTheStage) {
    // Two instalments of 40 now equal the price of 80, so meeting it has to be enough without
    // passing it.
    config->stages[1].price.amount = 2 * kInstalment;
    player->inventory.AddItem(kPlanks, 1000);

    Storage().Upgrade();
    Wait(OfflineIncome::SECONDS_BETWEEN_PAYMENTS);
    Storage().Upgrade();

    EXPECT_EQ(Storage().level, 1);
    EXPECT_EQ(Storage().currencyPaid, 0);
}

TEST_F(OfflineIncomeTest, WithoutEnoughPlanksAnInstalmentChangesNothing) {
    player->inventory.AddItem(kPlanks, kInstalment - 1);

    const int changes = CountChanges([this] { Storage().Upgrade(); });

    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Storage().currencyPaid, 0);
    // The payment time stays unset, so a refused payment does not start the daily wait.
    EXPECT_EQ(Storage().lastTimePayTimestamp, 0);
    EXPECT_DOUBLE_EQ(player->inventory.GetAmount(kPlanks), kInstalment - 1);
}

TEST_F(OfflineIncomeTest, AtTheLastStageThereIsNothingToPayFor) {
    // Stages count from 0, so 2 is the last of the three.
    Storage().level = 2;
    player->inventory.AddItem(kPlanks, 1000);

    Storage().Upgrade();

    EXPECT_TRUE(Storage().IsOnMaxLevel());
    EXPECT_EQ(Storage().GetNextStage(), nullptr);
    // With no next price to measure against, progress reads as full.
    EXPECT_EQ(Storage().StageProgress(), 1);
    EXPECT_DOUBLE_EQ(player->inventory.GetAmount(kPlanks), 1000);
}

TEST_F(OfflineIncomeTest, ASavedLevelOutsideTheStagesIsBroughtBackOnLoad) {
    // A level below the range goes to the first stage, one above it to the last, and a valid one
    // stays. Initialize is run again on the same storage to replay the load.
    for (const auto& [saved, expected] : {std::pair{-1, 0}, std::pair{3, 2}, std::pair{1, 1}}) {
        Storage().level = saved;
        Storage().Initialize();
        EXPECT_EQ(Storage().level, expected) << "saved level " << saved;
    }
    EXPECT_TRUE(logs.Contains("Storage level -1 is not a stage; set to 0"));
}

TEST_F(OfflineIncomeTest, TheSaveKeepsTheStageAndTimesButNotTheWaitingAmount) {
    StartAndOpenIsland();
    Away(900);
    // Leaves both an amount and a boost in place, so finding neither in the loaded copy shows that
    // they were not saved.
    Storage().Boost();
    Storage().level = 1;
    Storage().currencyPaid = kInstalment;
    // The offset of 100 makes the two times differ, so mixing them up in the save would show after
    // loading.
    Storage().lastTimePayTimestamp = Storage().lastTimeOnlineTimestamp + 100;

    const std::string text = save::ToText(field::SlotOf(Storage()));
    OfflineIncome loaded;
    ASSERT_EQ(save::FromText(text, field::SlotOf(loaded)).error, "");

    EXPECT_EQ(loaded.level, 1);
    EXPECT_DOUBLE_EQ(loaded.currencyPaid, kInstalment);
    EXPECT_EQ(loaded.lastTimeOnlineTimestamp, Storage().lastTimeOnlineTimestamp);
    EXPECT_EQ(loaded.lastTimePayTimestamp, Storage().lastTimePayTimestamp);
    EXPECT_EQ(loaded.TotalAmountProducedOffline(), 0);
    EXPECT_FALSE(loaded.IsBoosted());
}

}  // namespace
