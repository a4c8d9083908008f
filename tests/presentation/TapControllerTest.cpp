/*
 * Sends taps at screen points and checks who receives them: a tappable object, a building, a buy
 * button or the bare map. The points are projected from world positions or taken from the
 * interface, so a tap has to find its target through the same camera the island is shown with.
 * Outcomes are read from the building, the player's coins and the OnMapTapped event.
 */
#include <gtest/gtest.h>

#include "engine/world/Collider.h"
#include "engine/world/Physics.h"
#include "presentation/camera/Tappable.h"
#include "tests/presentation/BuildingIsland.h"

namespace {

TEST_F(BuildingIslandTest, TappingTheFirstBuildingBuysItAndShowsItBuilt) {
    BuildingComponent& hut = Building(kFishingHut);
    ASSERT_FALSE(hut.IsBuild());
    EXPECT_TRUE(hut.buyActive->ActiveSelf()) << "25 coins pay the hut's 10";

    Tap(ScreenOf(kFishingHut));

    EXPECT_TRUE(hut.IsBuild());
    EXPECT_TRUE(player->generators.IsBuild(kFishingHut));
    EXPECT_EQ(Coins(), 15);
    EXPECT_TRUE(hut.view->ActiveSelf());
    EXPECT_FALSE(hut.buyActive->ActiveSelf());
    EXPECT_FALSE(hut.uiBuy->Owner().ActiveSelf());
    EXPECT_TRUE(hut.uiClaim->Owner().ActiveSelf());
    EXPECT_TRUE(hut.generatorComponent->Enabled()) << "a built building produces";
}

TEST_F(BuildingIslandTest, TappingABuildingThePlayerCannotAffordDoesNothingAndIsNoMapTap) {
    int mapTaps = 0;
    const engine::Subscription counting =
        Events::OnMapTapped.Add([&](const engine::RaycastHit&) { ++mapTaps; });
    BuildingComponent& grove = Building(kCoconutGrove);
    EXPECT_TRUE(grove.buyInactive->ActiveSelf()) << "the grove costs 100";

    // A tap on a building that cannot be bought is still used up by that building: no coins go,
    // and the map hears nothing of it.
    Tap(ScreenOf(kCoconutGrove));

    EXPECT_FALSE(grove.IsBuild());
    EXPECT_EQ(Coins(), 25);
    EXPECT_EQ(mapTaps, 0);
}

TEST_F(BuildingIslandTest, TheBuyButtonUnderTheBuildingBuysItToo) {
    BuildingComponent& hut = Building(kFishingHut);
    Step();

    Tap(CenterOf(*hut.uiBuy));

    EXPECT_TRUE(hut.IsBuild());
}

// Something tappable on the island, such as a mini reward.
class Shell : public engine::Component, public Tappable {
public:
    void Tap() override { ++taps; }
    int taps = 0;
};

TEST_F(BuildingIslandTest, ATappableObjectTakesTheTapBeforeTheBuildingItCovers) {
    auto& object = engine::SceneManager::CreateObject("Shell");
    // The shell sits 0.7 above the hut's position and 1 nearer in z, so with its radius of 0.4 it
    // covers the spot the hut is tapped at.
    object.GetTransform().localPosition =
        Building(kFishingHut).GetTransform().WorldPosition() + engine::Vec3{0, 0.7f, 1};
    object.AddComponent<engine::CircleCollider>().radius = 0.4f;
    Shell& shell = object.AddComponent<Shell>();

    Tap(ScreenOf(kFishingHut));

    EXPECT_EQ(shell.taps, 1);
    EXPECT_FALSE(Building(kFishingHut).IsBuild());
}

TEST_F(BuildingIslandTest, ATapOnTheGroundIsAMapTap) {
    auto& ground = engine::SceneManager::CreateObject("Ground");
    ground.AddComponent<engine::BoxCollider>().size = {40, 40};
    // At z = -1 the ground lies behind the plots, the opposite side from the shell's +1, so it
    // only gets a tap that meets nothing in front of it.
    ground.GetTransform().localPosition = {0, 0, -1};
    int mapTaps = 0;
    const engine::Subscription counting = Events::OnMapTapped.Add([&](const engine::RaycastHit& hit) {
        EXPECT_EQ(hit.Object(), &ground);
        ++mapTaps;
    });

    // Open ground between the first island's plots.
    Tap(engine::Camera::Main()->WorldToScreen({1.1f, -1.5f, 0}));

    EXPECT_EQ(mapTaps, 1);
}

}  // namespace
