/*
 * Checks that a building on the island reads the player's current generator record and never holds
 * on to an old one, both after a prestige and after the whole player is replaced.
 */
#include <gtest/gtest.h>

#include <memory>

#include "tests/presentation/BuildingIsland.h"

namespace {

TEST_F(BuildingIslandTest, APrestigeResetsTheRecordTheBuildingReads) {
    player->generators.Buy(kFishingHut, true);
    Step();
    GeneratorComponent& hut = *Building(kFishingHut).generatorComponent;
    ASSERT_TRUE(hut.IsActive());

    player->generators.Prestige();

    // Read without stepping a frame, so the reset must show at once.
    EXPECT_FALSE(hut.IsActive());
    EXPECT_EQ(hut.Data(), player->generators.GetData(kFishingHut));
}

TEST_F(BuildingIslandTest, ANewlyLoadedPlayersRecordIsTheOneTheBuildingReads) {
    player->generators.Buy(kFishingHut, true);
    Step();
    GeneratorComponent& hut = *Building(kFishingHut).generatorComponent;
    ASSERT_TRUE(hut.IsActive());

    auto loaded = std::make_unique<Player>();
    loaded->Initialize();
    // The new player is put in place before the old one is destroyed, so the global never points
    // to a freed player.
    App::Player = loaded.get();
    player.reset();
    Step();

    EXPECT_FALSE(hut.IsActive());
    EXPECT_EQ(hut.Data(), loaded->generators.GetData(kFishingHut));
    // The loaded player dies with this scope, before the fixture is torn down.
    App::Player = nullptr;
}

}  // namespace
