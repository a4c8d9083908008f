/*
 * Follows expeditions from start to renewal, with the docks, skips, saves and content changes
 * around them. A run goes from NotStarted to InProgress when a ship is sent, to ReadyForClaim when
 * the periodic end check or a load finds its time over, and on a claim to Completed, or straight
 * to NotStarted if a daily reset has passed since the start. The daily and the paid reset reopen
 * completed ones. The ship's record holds the id of its run until the claim, so many tests read
 * both records. Moving the clock alone changes no state, which is why RunEndCheck usually follows
 * PassSeconds.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "activities/expeditions/DockPanelState.h"
#include "activities/expeditions/ExpeditionScreenState.h"
#include "tests/activities/ActivitiesIsland.h"

namespace {

using ExpeditionsTest = ActivitiesIsland;

TEST_F(ExpeditionsTest, ARaftSentOnTheCoveComesBackReadyAndIsClaimedOnce) {
    expeditions().StartExpedition(kCove, kRaft);
    EXPECT_EQ(Record(kCove).state, ExpeditionState::InProgress);
    EXPECT_EQ(ShipRecord(kRaft).expeditionID, kCove);

    PassSeconds(kCoveSeconds);
    RunEndCheck();
    ASSERT_EQ(Record(kCove).state, ExpeditionState::ReadyForClaim);

    expeditions().ClaimRewards(kCove);
    // The second claim finds Completed instead of ReadyForClaim, logs an error and pays nothing,
    // so the planks stay at 10 and do not become 20.
    expeditions().ClaimRewards(kCove);

    EXPECT_EQ(Record(kCove).state, ExpeditionState::Completed);
    EXPECT_EQ(ShipRecord(kRaft).expeditionID, 0u);
    EXPECT_EQ(Amount(kPlanks), 10);
    EXPECT_TRUE(logs.Contains(engine::log::Level::Error,
                              "[Expeditions] Wrong state, expected: ReadyForClaim, received: Completed"));
}

TEST_F(ExpeditionsTest, ShipsOccupyTheirCrewUntilTheirExpeditionIsClaimed) {
    expeditions().StartExpedition(kCove, kRaft);
    EXPECT_EQ(expeditions().AvailableCrewCount(), 1);

    expeditions().StartExpedition(kReef, kSloop);
    EXPECT_EQ(Record(kReef).state, ExpeditionState::NotStarted) << "the sloop needs 2 crew, 1 is free";

    PassSeconds(kCoveSeconds);
    RunEndCheck();
    EXPECT_EQ(expeditions().AvailableCrewCount(), 1) << "a ready ship is still out";
    expeditions().ClaimRewards(kCove);
    EXPECT_EQ(expeditions().AvailableCrewCount(), expeditions().MaxCrewCount());

    expeditions().StartExpedition(kReef, kSloop);
    EXPECT_EQ(Record(kReef).state, ExpeditionState::InProgress);
    EXPECT_EQ(expeditions().ShipsOnExpedition(), 1);
}

TEST_F(ExpeditionsTest, TheQuickestShipThatTheFreeCrewCanSailIsChosen) {
    EXPECT_EQ(expeditions().QuickestShipThatCanSail(kReef), &ShipRecord(kSloop)) << "two crew: the sloop";

    // The docks stay at level 1, so a single entry is enough. The returned pointers are compared
    // by address: the manager hands out the ship's own record, not a copy.
    balanceConfig.expeditions.crewAmount = {1};
    EXPECT_EQ(expeditions().QuickestShipThatCanSail(kReef), &ShipRecord(kRaft))
        << "one crew: the faster sloop can't sail, the raft can";

    expeditions().StartExpedition(kCove, kRaft);
    EXPECT_EQ(expeditions().QuickestShipThatCanSail(kReef), nullptr)
        << "the sloop waits in port, but no crew is free for it";
}

TEST_F(ExpeditionsTest, AShipAlreadyOutCannotStartASecondExpedition) {
    // Ten crew rule out a shortage, so the second start is refused because the raft is out.
    balanceConfig.expeditions.crewAmount = {10};
    expeditions().StartExpedition(kCove, kRaft);
    expeditions().StartExpedition(kReef, kRaft);

    EXPECT_EQ(Record(kReef).state, ExpeditionState::NotStarted);
    EXPECT_EQ(ShipRecord(kRaft).expeditionID, kCove);
}

TEST_F(ExpeditionsTest, TheRunTimeIsTheDurationOverTheSpeedRoundedHalfToEven) {
    // 601 / 2 = 300.5 is a tie, and ties go to the even neighbour, so 300 and not 301. Ship id 0
    // gives the plain duration, while an unknown expedition or an unknown ship gives 0.
    EXPECT_EQ(expeditions().GetDurationForShip(kCove, kSloop), 300) << "300.5 goes to the even 300";
    EXPECT_EQ(expeditions().GetDurationForShip(kCove, kRaft), kCoveSeconds);
    EXPECT_EQ(expeditions().GetDurationForShip(kCove, 0), kCoveSeconds);
    EXPECT_EQ(expeditions().GetDurationForShip(999, kRaft), 0);
    EXPECT_EQ(expeditions().GetDurationForShip(kCove, 999), 0);
}

struct SkipPriceCase {
    const char* name;
    int secondsLeft;
    double expected;
};

void PrintTo(const SkipPriceCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

// The price depends on the arguments alone, so these cases need no island. The test passes 1 per
// minute and a ceiling of 100, the same values as the fixture's balance.
class SkipPriceTest : public ::testing::TestWithParam<SkipPriceCase> {};

TEST_P(SkipPriceTest, CostsTheMinutesLeftRoundedHalfToEvenUpToTheCeiling) {
    EXPECT_EQ(SkipPriceAmount(GetParam().secondsLeft, 1, 100), GetParam().expected);
}

// At a price of 1, 30 s is 0.5 minutes, which rounds to 0 and is lifted to the minimum of 1. 90 s
// is 1.5 and goes up to 2, 150 s is 2.5 and goes down to 2, and 210 s is 3.5 and goes up to 4.
INSTANTIATE_TEST_SUITE_P(SecondsLeft, SkipPriceTest,
                         ::testing::Values(SkipPriceCase{"NothingLeftStillCostsAMinute", 0, 1},
                                           SkipPriceCase{"HalfAMinuteCostsAMinute", 30, 1},
                                           SkipPriceCase{"OneAndAHalfMinutesGoToTwo", 90, 2},
                                           SkipPriceCase{"TwoAndAHalfMinutesGoToTwo", 150, 2},
                                           SkipPriceCase{"ThreeAndAHalfMinutesGoToFour", 210, 4},
                                           SkipPriceCase{"ALongRunStopsAtTheCeiling", 6001, 100}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(ExpeditionsTest, AHardCurrencySkipPaysAndEndsAtTheNextEndCheck) {
    player->inventory.AddItem(kGems, 50);
    expeditions().StartExpedition(kCove, kRaft);
    EXPECT_EQ(expeditions().GetSkipPrice(kCove).amount, 10) << "601 seconds are 10.02 minutes";

    // With true the skip costs gems, here 10 of the 50, and brings the end forward to now. The
    // periodic check then finds the run over and changes the state.
    expeditions().Skip(kCove, true);
    EXPECT_EQ(Amount(kGems), 40);
    EXPECT_EQ(Record(kCove).SecondsLeft(), 0);
    EXPECT_EQ(Record(kCove).state, ExpeditionState::InProgress) << "a skip never changes the state itself";

    RunEndCheck();
    EXPECT_EQ(Record(kCove).state, ExpeditionState::ReadyForClaim);
}

TEST_F(ExpeditionsTest, AHardCurrencySkipThePlayerCannotPayChangesNothing) {
    // 3 gems against a price of 10: the end may move only after a successful payment, or the skip
    // would be free.
    player->inventory.AddItem(kGems, 3);
    expeditions().StartExpedition(kCove, kRaft);
    const Timestamp end = Record(kCove).timestampEnd;

    expeditions().Skip(kCove, true);

    EXPECT_EQ(Amount(kGems), 3);
    EXPECT_EQ(Record(kCove).timestampEnd, end);
}

TEST_F(ExpeditionsTest, AWatchedVideoMovesTheEndEarlierAndAnAdSkipPastTheEndWaitsForTheCheck) {
    InstantRewardedVideo* video = InstallVideo();
    expeditions().StartExpedition(kReef, kRaft);
    const Timestamp end = Record(kReef).timestampEnd;

    // The reef takes the raft 3600 s. One video removes 1800 s and the second removes the rest,
    // yet the run stays InProgress until the check.
    expeditions().SkipWithVideo(kReef);
    EXPECT_EQ(video->placements, std::vector<std::string>{"expedition_skip"});
    EXPECT_EQ(Record(kReef).timestampEnd, end - 1800);

    expeditions().SkipWithVideo(kReef);
    EXPECT_EQ(Record(kReef).SecondsLeft(), 0);
    EXPECT_EQ(Record(kReef).state, ExpeditionState::InProgress);
    RunEndCheck();
    EXPECT_EQ(Record(kReef).state, ExpeditionState::ReadyForClaim);
}

TEST_F(ExpeditionsTest, ASkippedVideoAndASkipOfAStoppedRunDoNothing) {
    InstantRewardedVideo* video = InstallVideo();
    // Two refusals in one test: a video that is not watched to the end earns nothing, and the cove
    // was never started, so its end stays 0.
    video->skipEveryVideo = true;
    expeditions().StartExpedition(kReef, kRaft);
    const Timestamp end = Record(kReef).timestampEnd;

    expeditions().SkipWithVideo(kReef);
    expeditions().Skip(kCove, false);

    EXPECT_EQ(Record(kReef).timestampEnd, end);
    EXPECT_EQ(Record(kCove).timestampEnd, 0);
}

TEST_F(ExpeditionsTest, AVideoSkipNeverLengthensATripNorEndsItBeforeNow) {
    InstallVideo();
    expeditions().StartExpedition(kReef, kRaft);
    const Timestamp end = Record(kReef).timestampEnd;

    // Taking away -600 s would add ten minutes, so a negative duration must leave the end alone.
    balanceConfig.expeditions.adSkipDuration = -600;  // as a remote value could set it
    expeditions().SkipWithVideo(kReef);
    EXPECT_EQ(Record(kReef).timestampEnd, end);

    // Subtracting 1800 from the smallest Timestamp would overflow. The expected end is the current
    // time, not a wrapped value far in the future.
    Record(kReef).timestampEnd = std::numeric_limits<Timestamp>::min();  // as a damaged save could hold it
    balanceConfig.expeditions.adSkipDuration = 1800;
    expeditions().SkipWithVideo(kReef);
    EXPECT_EQ(Record(kReef).timestampEnd, Epoch::Timestamp());
}

TEST_F(ExpeditionsTest, AClaimGivesTheDocksTwiceTheExperienceAndAtMostOneLevel) {
    int upgrades = 0;
    auto counted = Events::OnDockUpgraded.Add([&] { ++upgrades; });

    // Experience is doubled: 5 gives 10, which passes the 8 of level 1 and leaves 2. Then 2 + 80 =
    // 82 passes the 20 of level 2 and leaves 62.
    expeditions().UpgradeDocks(5);
    EXPECT_EQ(expeditions().level, 2);
    EXPECT_EQ(expeditions().experience, 2);

    expeditions().UpgradeDocks(40);
    EXPECT_EQ(expeditions().level, 3) << "one level per claim; the surplus waits";
    EXPECT_EQ(expeditions().experience, 62);
    EXPECT_EQ(expeditions().MaxCrewCount(), 4);

    // A call without experience raises the event as well, so three calls give three events.
    expeditions().UpgradeDocks(0);
    EXPECT_EQ(upgrades, 3);
}

TEST_F(ExpeditionsTest, TheDocksStopAtTheirLastLevelAndClaimsStillComplete) {
    expeditions().level = 3;
    // 45 + 2 * 5 = 55 exceeds the last threshold of 50 and is held there, so the bar reads exactly
    // 1. The claim must still go through and free the raft.
    expeditions().experience = 45;
    expeditions().StartExpedition(kCove, kRaft);
    PassSeconds(kCoveSeconds);
    RunEndCheck();

    expeditions().ClaimRewards(kCove);

    EXPECT_EQ(expeditions().level, 3);
    EXPECT_EQ(expeditions().experience, 50) << "the bar stays full at the last level";
    EXPECT_FLOAT_EQ(expeditions().DockProgress(), 1);
    EXPECT_EQ(Record(kCove).state, ExpeditionState::Completed);
    EXPECT_EQ(ShipRecord(kRaft).expeditionID, 0u);
}

TEST_F(ExpeditionsTest, ARunStartedBeforeTheDailyResetOpensAgainWhenClaimedAfterIt) {
    expeditions().StartExpedition(kReef, kRaft);
    // The clock passes 04:00 by about 10 s while the run waits to be claimed. The claim pays the
    // 100 coins and leads straight to NotStarted, so the reef can sail again on the new day.
    PassSeconds(kSecondsToReset + 10);
    RunEndCheck();

    expeditions().ClaimRewards(kReef);

    EXPECT_EQ(Record(kReef).state, ExpeditionState::NotStarted);
    EXPECT_EQ(ShipRecord(kRaft).expeditionID, 0u);
    EXPECT_EQ(Amount(kCoins), 100);
}

TEST_F(ExpeditionsTest, AClaimedRunStaysCompletedUntilTheDailyReset) {
    expeditions().StartExpedition(kCove, kRaft);
    PassSeconds(kCoveSeconds);
    RunEndCheck();
    expeditions().ClaimRewards(kCove);

    // Subtracting the time already spent puts the clock about 100 s before 04:00, and the 200 s
    // below carry it about 100 s past. GlobalResetTimestamp is called both times because it also
    // carries out a reset that is due.
    PassSeconds(kSecondsToReset - kCoveSeconds - 100);
    player->GlobalResetTimestamp();
    EXPECT_EQ(Record(kCove).state, ExpeditionState::Completed);

    PassSeconds(200);
    player->GlobalResetTimestamp();
    EXPECT_EQ(Record(kCove).state, ExpeditionState::NotStarted);
}

TEST_F(ExpeditionsTest, TheSaveKeepsARunningExpeditionAndItEndsWhileTheGameIsClosed) {
    expeditions().StartExpedition(kCove, kSloop);

    // The sloop needs 300 s and the game is closed for 400. No RunEndCheck follows, because
    // loading itself marks the run as ready. The sloop still holds both crew.
    CloseAndReopen(400);

    EXPECT_EQ(Record(kCove).state, ExpeditionState::ReadyForClaim);
    EXPECT_EQ(Record(kCove).duration, 300);
    EXPECT_EQ(ShipRecord(kSloop).expeditionID, kCove);
    EXPECT_EQ(expeditions().AvailableCrewCount(), 0);
}

TEST_F(ExpeditionsTest, DaysPassedWhileClosedRenewExpeditionsAndQuestsExactlyOnce) {
    expeditions().StartExpedition(kCove, kRaft);
    PassSeconds(kCoveSeconds);
    RunEndCheck();
    expeditions().ClaimRewards(kCove);
    Events::OnResearchComplete.Raise(1);
    int resets = 0;
    int questUpdates = 0;
    // The listeners are added before closing, so they also hear a reset raised during loading.
    // Three missed days must give one reset, and neither the query nor the save afterwards may
    // raise another.
    auto resetCounted = Events::OnGlobalReset.Add([&] { ++resets; });
    auto questsCounted = Events::OnQuestsUpdated.Add([&] { ++questUpdates; });

    CloseAndReopen(3 * kDay);
    player->GlobalResetTimestamp();
    SaveManager::WritePlayer(*player);

    EXPECT_EQ(resets, 1);
    EXPECT_EQ(questUpdates, 1);
    EXPECT_EQ(Record(kCove).state, ExpeditionState::NotStarted);
    EXPECT_EQ(player->quests.data.Find(kResearchQuest)->state, QuestState::InProgress);
}

TEST_F(ExpeditionsTest, AClockMovedBackwardsNeverReopensACompletedExpeditionOrQuest) {
    player->GlobalResetTimestamp();
    expeditions().StartExpedition(kCove, kRaft);
    PassSeconds(kCoveSeconds);
    RunEndCheck();
    expeditions().ClaimRewards(kCove);
    Events::OnResearchComplete.Raise(1);
    player->quests.Claim(kResearchQuest);

    // The clock now stands before the moment of both claims. Renewing on a mere change of day
    // would reopen the expedition and the quest and let their rewards be earned twice.
    CloseAndReopen(-2 * kDay);
    player->GlobalResetTimestamp();

    EXPECT_EQ(Record(kCove).state, ExpeditionState::Completed);
    EXPECT_TRUE(player->quests.IsCompleted(kResearchQuest));
}

TEST_F(ExpeditionsTest, AShipWhoseExpeditionIsGoneAfterAContentChangeIsBackInPort) {
    expeditions().StartExpedition(kCove, kRaft);
    std::string content = kContent;
    // The erased span runs from the cove's opening brace to the reef's and takes the comma with
    // it, so the JSON stays valid. The search texts must match kContent exactly: erase throws
    // std::out_of_range when the first is not found.
    content.erase(content.find(R"({"class": "ExpeditionConfig", "id": 61)"),
                  content.find(R"({"class": "ExpeditionConfig", "id": 62)") -
                      content.find(R"({"class": "ExpeditionConfig", "id": 61)"));
    LoadContent(content);

    CloseAndReopen(10);

    EXPECT_EQ(ShipRecord(kRaft).expeditionID, 0u);
    EXPECT_EQ(expeditions().AvailableCrewCount(), 2);
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "which no longer runs; it is back in port"));
}

TEST_F(ExpeditionsTest, ARunWhoseShipIsGoneAfterAContentChangeCanBeStartedAgain) {
    expeditions().StartExpedition(kCove, kSloop);
    std::string content = kContent;
    const std::string sloop =
        R"({"class": "ShipConfig", "id": 52, "name": "Sloop", "title": "Sloop", "requiredCrew": 2, "baseSpeed": 2},)";
    // The object goes together with its trailing comma. The saved run then names a ship without a
    // config, and loading must set it back to NotStarted, or the cove could not be started again.
    content.erase(content.find(sloop), sloop.size());
    LoadContent(content);

    CloseAndReopen(10);

    EXPECT_EQ(Record(kCove).state, ExpeditionState::NotStarted);
    expeditions().StartExpedition(kCove, kRaft);
    EXPECT_EQ(Record(kCove).state, ExpeditionState::InProgress);
}

TEST_F(ExpeditionsTest, ThePaidResetReopensOnlyTheCompletedExpeditions) {
    player->inventory.AddItem(kGems, 25);
    expeditions().StartExpedition(kCove, kRaft);
    PassSeconds(kCoveSeconds);
    RunEndCheck();
    expeditions().ClaimRewards(kCove);
    expeditions().StartExpedition(kReef, kRaft);
    std::vector<uint64_t> completions;
    auto counted = Events::OnExpeditionCompleted.Add([&](uint64_t id) { completions.push_back(id); });

    // 25 - 20 leaves 5 gems. The reef is under way and must not be touched, and the event carries
    // id 0 because it stands for the reset and not for one expedition.
    expeditions().ResetCompletedForHC();

    EXPECT_EQ(Record(kCove).state, ExpeditionState::NotStarted);
    EXPECT_EQ(Record(kReef).state, ExpeditionState::InProgress);
    EXPECT_EQ(Amount(kGems), 5);
    EXPECT_EQ(completions, std::vector<uint64_t>{0});
}

TEST_F(ExpeditionsTest, ThePaidResetThePlayerCannotPayChangesNothing) {
    // One gem short of the price of 20. Claiming the cove pays planks, so it does not make up the
    // difference.
    player->inventory.AddItem(kGems, 19);
    expeditions().StartExpedition(kCove, kRaft);
    PassSeconds(kCoveSeconds);
    RunEndCheck();
    expeditions().ClaimRewards(kCove);

    expeditions().ResetCompletedForHC();

    EXPECT_EQ(Record(kCove).state, ExpeditionState::Completed);
    EXPECT_EQ(Amount(kGems), 19);
}

TEST_F(ExpeditionsTest, WithNoExpeditionsConfiguredAllAreComplete) {
    ShipManager ships;
    // A fresh manager with its own ShipManager and no expedition records: "all complete" holds for
    // an empty set, while the island's manager still has two unfinished ones.
    ExpeditionsManager none(ships, player->inventory, [] { return 0; });
    EXPECT_TRUE(none.AreAllExpeditionsComplete());
    EXPECT_FALSE(expeditions().AreAllExpeditionsComplete());
}

// The island with a third expedition that opens only on the second island.
class LockedExpeditionTest : public ActivitiesIsland {
protected:
    static constexpr uint64_t kFarShoals = 63;

    // The extra object is appended after a comma, before LoadContent closes the list. It asks for
    // prestige level 2, which the player does not have at the start.
    LockedExpeditionTest()
        : ActivitiesIsland(std::string(kContent) + R"(,
            {"class": "ExpeditionConfig", "id": 63, "name": "Far shoals", "title": "Far Shoals",
             "duration": 900, "experience": 1, "rewards": [],
             "requirements": {"requirements": [{"class": "PrestigeLevelRequirement", "level": 2}]}})") {}

    bool Offered(uint64_t id) {
        for (const Expedition* record : StartableExpeditions(expeditions()))
            if (record->id == id) return true;
        return false;
    }

    // An hour covers the longest trip, 3600 / 2 = 1800 s with the sloop. Three calls end near
    // 01:13, still before 04:00; a test that ran past the reset would find completed expeditions
    // open again.
    void SailAndClaim(uint64_t id) {
        expeditions().StartExpedition(id, kSloop);
        PassSeconds(3600);
        RunEndCheck();
        expeditions().ClaimRewards(id);
    }
};

TEST_F(LockedExpeditionTest, AnExpeditionOfALaterIslandIsNeitherOfferedNorSailedNorAwaited) {
    EXPECT_TRUE(Offered(kCove));
    EXPECT_FALSE(Offered(kFarShoals));

    // The manager itself refuses the start, so the lock holds even for a caller that never asks
    // StartableExpeditions.
    expeditions().StartExpedition(kFarShoals, kRaft);
    EXPECT_EQ(Record(kFarShoals).state, ExpeditionState::NotStarted);
    EXPECT_EQ(ShipRecord(kRaft).expeditionID, 0u) << "the raft stays in port";
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "'Far Shoals' is not open yet"));

    SailAndClaim(kCove);
    SailAndClaim(kReef);
    EXPECT_TRUE(expeditions().AreAllExpeditionsComplete()) << "the paid reset is offered without it";
}

TEST_F(LockedExpeditionTest, ReachingItsIslandOpensIt) {
    player->prestige.level = 2;

    EXPECT_TRUE(Offered(kFarShoals));
    SailAndClaim(kCove);
    SailAndClaim(kReef);
    // Once open, the third expedition counts: claiming the cove and the reef is no longer enough.
    EXPECT_FALSE(expeditions().AreAllExpeditionsComplete());
    SailAndClaim(kFarShoals);
    EXPECT_EQ(Record(kFarShoals).state, ExpeditionState::Completed);
    EXPECT_TRUE(expeditions().AreAllExpeditionsComplete());
}

// The island on 2038-01-18 at 22:13:20 UTC: the next daily reset, 04:00 on the 19th, lies past the last
// second a signed 32-bit count holds (03:14:07 that morning).
class ExpeditionsAcross2038Test : public ActivitiesIsland {
protected:
    static constexpr Timestamp kLast32BitSecond = std::numeric_limits<int32_t>::max();

    ExpeditionsAcross2038Test() {
        // The first number is midnight on 2038-01-18; the rest adds 22:13:20. The base constructor
        // made the player at the earlier clock, so a reset caused by this jump is handled here,
        // before a test adds its listeners.
        clock.SetUnixSeconds(2'147'385'600 + 22 * 3600 + 13 * 60 + 20);
        Step();
        player->GlobalResetTimestamp();
    }

    // Leaves three things for a reset to undo: a completed expedition, a claimed quest and the
    // claimed main reward. The last is set directly, without completing the other quests.
    void CompleteTheCoveAndTheResearchQuest() {
        expeditions().StartExpedition(kCove, kRaft);
        PassSeconds(kCoveSeconds);
        RunEndCheck();
        expeditions().ClaimRewards(kCove);
        Events::OnResearchComplete.Raise(1);
        player->quests.Claim(kResearchQuest);
        player->quests.mainRewardClaimed = true;
    }
};

TEST_F(ExpeditionsAcross2038Test, ExpeditionsAndQuestsRenewEveryDayAfterASaveCrosses2038) {
    int resets = 0;
    auto resetCounted = Events::OnGlobalReset.Add([&] { ++resets; });
    std::vector<Timestamp> resetMoments;
    // Each pass takes a day and about ten minutes, so the clock is still near 22:43 after three,
    // and each closing crosses exactly one 04:00. The first crosses the 32-bit limit too.
    for (int day = 0; day < 3; ++day) {
        SCOPED_TRACE("day " + std::to_string(day));
        CompleteTheCoveAndTheResearchQuest();
        ASSERT_EQ(Record(kCove).state, ExpeditionState::Completed);

        CloseAndReopen(kDay);
        resetMoments.push_back(player->GlobalResetTimestamp());

        EXPECT_EQ(resets, day + 1);
        EXPECT_EQ(Record(kCove).state, ExpeditionState::NotStarted);
        EXPECT_EQ(player->quests.data.Find(kResearchQuest)->state, QuestState::InProgress);
        EXPECT_FALSE(player->quests.mainRewardClaimed);
    }
    EXPECT_GT(resetMoments.front(), kLast32BitSecond);
    // Equal spacing shows that the reset moment moves on by whole days and neither sticks nor
    // wraps beyond the limit.
    EXPECT_EQ(resetMoments[1] - resetMoments[0], kDay);
    EXPECT_EQ(resetMoments[2] - resetMoments[1], kDay);
}

TEST_F(ExpeditionsAcross2038Test, ARunThatEndsPast2038ComesBackWhileTheGameIsClosed) {
    PassSeconds(4 * 3600 + 30 * 60);  // 02:43:20, an hour before the limit
    expeditions().StartExpedition(kReef, kRaft);
    // 02:43:20 plus 3600 s is 03:43:20, past 03:14:07, so the end no longer fits into signed 32
    // bits.
    EXPECT_GT(Record(kReef).timestampEnd, kLast32BitSecond);

    // The game reopens at 03:13:20, 47 s before the limit, with half the trip left. The second
    // closing lasts until 03:53:20, ten minutes after the run's end but before 04:00, so the claim
    // leads to Completed and not to NotStarted.
    CloseAndReopen(30 * 60);
    EXPECT_EQ(Record(kReef).state, ExpeditionState::InProgress);
    EXPECT_EQ(Record(kReef).SecondsLeft(), 30 * 60);

    CloseAndReopen(40 * 60);
    RunEndCheck();
    ASSERT_EQ(Record(kReef).state, ExpeditionState::ReadyForClaim);
    expeditions().ClaimRewards(kReef);
    EXPECT_EQ(Record(kReef).state, ExpeditionState::Completed) << "claimed before that day's 04:00 reset";
    EXPECT_EQ(Amount(kCoins), 100);
}

}  // namespace

namespace {

using DockPanelTest = ActivitiesIsland;

TEST_F(DockPanelTest, ShowsTheFreeCrewTheExperienceAndTheLevel) {
    expeditions().StartExpedition(kCove, kRaft);
    // 1.25 is doubled to 2.5, which stays below the 8 of level 1. The fraction shows that the text
    // is not cut to whole numbers.
    expeditions().UpgradeDocks(1.25);

    const DockPanelState panel = DescribeDockPanel(expeditions());

    EXPECT_EQ(panel.crewText, "1/2");
    EXPECT_EQ(panel.experienceText, "2.5/8");
    EXPECT_EQ(panel.levelText, "1");
    EXPECT_FLOAT_EQ(panel.progress, 2.5f / 8);
}

}  // namespace
