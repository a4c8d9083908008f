/*
 * Checks when treasures appear on the map, how long they stay, what a tap on one pays, and how
 * often each spot is drawn. The tests drive the manager through the game's own events: they move
 * the clock, raise the heartbeat and ask whether a reward is active. Most need the tutorial
 * completed first, because no treasure appears before that. The draw test skips the heartbeat and
 * calls the manager directly, so that hundreds of draws need no waiting.
 */
#include <gtest/gtest.h>

#include "activities/minirewards/MiniRewardsManager.h"
#include "core/Epoch.h"
#include "core/MRnd.h"
#include "engine/render/Sprite.h"
#include "engine/world/Collider.h"
#include "engine/world/Physics.h"
#include "tests/activities/ActivitiesIsland.h"

namespace {

// The treasures of the island with the fixture's spots in place: a chest (weight 1) and an animal (weight 3).
// Treasures wait 30 seconds after the start and 60 after each other, and stay 10 seconds.
class MiniRewardsTest : public ActivitiesIsland {
protected:
    // The start time is set anew for each test, because the first quiet time is counted from it.
    MiniRewardsTest() {
        App::gameStartedTimestamp = Epoch::Timestamp();
        manager = &engine::SceneManager::CreateObject("MiniRewards").AddComponent<MiniRewardsManager>();
        Step();
        Events::OnLevelLoaded.Raise();
        Step();
    }

    // Seconds of the heartbeat, one by one.
    void Seconds(int count) {
        // The clock moves before the heartbeat is raised, so the manager sees the new second when
        // it handles the event.
        for (int second = 0; second < count; ++second) {
            PassSeconds(1);
            Events::OnEverySecond.Raise();
        }
    }
    // Seconds until a treasure shows up; -1 when none does within the limit.
    int SecondsUntilShown(int limit) {
        // Counts from 1: a treasure shown by the first heartbeat gives 1. The second in which it
        // appears has already passed when this returns.
        for (int second = 1; second <= limit; ++second) {
            Seconds(1);
            if (manager->IsAnyRewardActive()) return second;
        }
        return -1;
    }

    MiniRewardsManager* manager = nullptr;
};

TEST_F(MiniRewardsTest, NothingShowsUpBeforeTheTutorialIsDone) {
    EXPECT_EQ(SecondsUntilShown(90), -1);

    player->tutorial.CompleteAll();
    // The 90 seconds above used up the quiet time, so the next heartbeat after the tutorial is
    // enough.
    EXPECT_NE(SecondsUntilShown(1), -1);
}

TEST_F(MiniRewardsTest, TheFirstTreasureWaitsForTheQuietTimeAfterTheStart) {
    player->tutorial.CompleteAll();

    EXPECT_EQ(SecondsUntilShown(90), 30);
    EXPECT_TRUE(manager->gameVisible);
}

TEST_F(MiniRewardsTest, AnUntouchedTreasureGoesAfterItsDurationAndTheNextWaitsTheQuietTime) {
    player->tutorial.CompleteAll();
    ASSERT_EQ(SecondsUntilShown(90), 30);

    // The treasure appeared in second 30, its first. Eight more make nine and it is still there;
    // the next one completes the ten.
    Seconds(8);
    EXPECT_TRUE(manager->IsAnyRewardActive());
    Seconds(1);
    EXPECT_FALSE(manager->IsAnyRewardActive()) << "the second it showed up in counts as its first";
    EXPECT_EQ(SecondsUntilShown(200), 60);
}

TEST_F(MiniRewardsTest, ATapOnTheTreasurePaysItAndCountsForQuestsAndAchievements) {
    player->tutorial.CompleteAll();
    std::vector<MiniRewardType> found;
    auto counted = Events::OnMiniRewardFound.Add([&](MiniRewardType type) { found.push_back(type); });
    ASSERT_NE(SecondsUntilShown(90), -1);
    // Taken before the tap, because no treasure is active afterwards. The draw may give either
    // type, so the checks below follow the type of this spot.
    const MiniRewardComponent& spot = *manager->currentReward.Get();
    engine::RaycastHit hit;
    hit.collider = spot.content.Get()->GetComponent<engine::CircleCollider>();

    Events::OnMapTapped.Raise(hit);
    // A second payment would show as 80 coins and as two entries in the list of found rewards.
    manager->RewardFound();  // nothing is shown any more

    EXPECT_EQ(found, std::vector<MiniRewardType>{spot.type});
    EXPECT_EQ(Amount(kCoins), 40);
    EXPECT_FALSE(manager->IsAnyRewardActive());
    const uint64_t quest = kChestQuest;
    const double chestsCounted = spot.type == MiniRewardType::Chest ? 1 : 0;
    EXPECT_EQ(player->quests.data.Find(quest)->currentValue, chestsCounted);
    EXPECT_EQ(player->achievements.data.Find(spot.type == MiniRewardType::Chest ? 82 : 81)->count, 1);
}

TEST_F(MiniRewardsTest, WithoutTheInterfaceEveryTreasureIsATapAreaWithNoPicture) {
    ASSERT_EQ(manager->miniRewards.size(), 2u);
    for (const auto& spot : manager->miniRewards) {
        const engine::SceneObject* treasure = spot->content.Get();
        ASSERT_NE(treasure, nullptr);
        EXPECT_NE(treasure->GetComponent<engine::CircleCollider>(), nullptr);
        EXPECT_EQ(treasure->GetComponent<engine::Sprite>(), nullptr);
    }
}

TEST_F(MiniRewardsTest, TheLevelAnimationTakesTheTreasureAwayAndHoldsTheNextBack) {
    player->tutorial.CompleteAll();
    ASSERT_NE(SecondsUntilShown(90), -1);

    Events::OnLevelAnimationStarted.Raise();
    EXPECT_FALSE(manager->IsAnyRewardActive());
    // 120 seconds is twice the quiet time between treasures, so only the running animation can be
    // holding the next one back.
    EXPECT_EQ(SecondsUntilShown(120), -1);

    Events::OnLevelAnimationComplete.Raise();
    EXPECT_NE(SecondsUntilShown(1), -1);
}

TEST_F(MiniRewardsTest, ASpotThreeTimesAsHeavyIsChosenAboutThreeTimesAsOften) {
    player->tutorial.CompleteAll();
    PassSeconds(30);
    // A fixed seed makes the draws the same in every run, so the tolerance below can't fail by
    // chance.
    MRnd::Seed(7);
    int chests = 0;
    int animals = 0;
    for (int draw = 0; draw < 800; ++draw) {
        // Moves the last reward 60 seconds back instead of moving the clock on, which ends the
        // quiet time before each draw.
        manager->lastRewardTimestamp = Epoch::Timestamp() - 60;
        manager->TryShow();
        ASSERT_TRUE(manager->IsAnyRewardActive());
        ++(manager->currentReward->type == MiniRewardType::Chest ? chests : animals);
        manager->ForceHideCurrent();
    }

    // Weights 1 and 3 share 800 draws as about 200 chests and 600 animals. The tolerance accepts
    // 178 to 228 chests; the cast keeps the division from dropping the fraction.
    EXPECT_NEAR(static_cast<double>(animals) / chests, 3.0, 0.5);
}

}  // namespace
