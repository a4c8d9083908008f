/*
 * Plays three player actions on the shipped content: sending a ship on an expedition, executing a
 * ship reward and upgrading the prestige. The fixture gives the player its starting ships before
 * each test body, and the tests then read amounts and states straight from the player's data.
 */
#include <gtest/gtest.h>

#include "activities/expeditions/ExpeditionsManager.h"
#include "core/Events.h"
#include "core/config/ConfigManager.h"
#include "core/config/GameConfig.h"
#include "core/rewards/ShipReward.h"
#include "economy/PlayerEconomy.h"
#include "tests/support/ShippedContentTest.h"

namespace {

constexpr uint64_t kRaft = 638400000000014001;
constexpr uint64_t kSloop = 638400000000014002;
constexpr uint64_t kReefFishing = 638400000000014101;

// A new player of the shipped game, with the game's own connection between rewards and the fleet.
class ShippedActivitiesTest : public ShippedContentTest {
protected:
    ShippedActivitiesTest() {
        InstallPlayerEconomy();
        // Only the ship rewards among the starting items are executed; the other starting items
        // are left out.
        for (const auto& reward : App::Configs->Get<GameConfig>()->startingItems) {
            if (dynamic_cast<const ShipReward*>(reward.get())) reward->Execute();
        }
        player->Initialize();
    }
};

TEST_F(ShippedActivitiesTest, ANewPlayerSendsTheStartingRaftOnTheShortestExpedition) {
    ASSERT_EQ(player->ships.data.Find(kRaft)->amount, 1);

    player->expeditions.StartExpedition(kReefFishing, kRaft);

    EXPECT_EQ(player->expeditions.data.Find(kReefFishing)->state, ExpeditionState::InProgress);
    // The running expedition holds one crew, so one fewer than the maximum is free.
    EXPECT_EQ(player->expeditions.AvailableCrewCount(), player->expeditions.MaxCrewCount() - 1);
}

TEST_F(ShippedActivitiesTest, AShipRewardJoinsTheFleetAndIsAnnounced) {
    int changes = 0;
    // Registered before Execute, so a second raise would leave the count at 2 and fail.
    auto counted = Events::OnShipsChanged.Add([&] { ++changes; });
    ShipReward sloop;
    sloop.config = ConfigRef<ShipConfig>(kSloop);

    sloop.Execute();

    EXPECT_EQ(player->ships.data.Find(kSloop)->amount, 1);
    EXPECT_EQ(changes, 1);
}

TEST_F(ShippedActivitiesTest, ReachingTheSecondIslandBringsItsShip) {
    Prestige& prestige = player->prestige;
    // Meets the requirement exactly, without earning the points through play.
    prestige.collectedAmount = prestige.GetRequiredPoints();

    ASSERT_TRUE(prestige.Upgrade(false));

    EXPECT_EQ(prestige.level, 2);
    EXPECT_EQ(player->ships.data.Find(kSloop)->amount, 1);
    EXPECT_EQ(player->ships.data.Find(kRaft)->amount, 1) << "the raft of the start is not given twice";
}

}  // namespace
