/*
 * Checks how a player's level turns into an island on screen: the scene name for a level, the
 * layouts in the game's content, and the transition that WorldManager plays on a prestige. The
 * transition tests build their own small islands, start the world manager, ask for a prestige and
 * step through its phases by the manager's own time constants. They judge the result by the order
 * of the recorded bus events, the loaded scene and the player's level and currencies.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/config/ContentLoader.h"
#include "presentation/world/IslandLayoutConfig.h"
#include "presentation/world/IslandScenes.h"
#include "presentation/world/WorldManager.h"
#include "tests/economy/PrestigeIsland.h"

namespace {

struct SceneNameCase {
    int level;
    const char* expected;
};

class WorldSceneNameTest : public ::testing::TestWithParam<SceneNameCase> {};

TEST_P(WorldSceneNameTest, IsTheLevelClampedToTheIslandsInTwoDigits) {
    EXPECT_EQ(WorldManager::GetLevelSceneName(GetParam().level), GetParam().expected);
}

// Levels below 1 give the first island and levels above 7 the last, so -3 and 0 become level_01
// and 9 becomes level_07. 1 and 7 are the edges that must pass unchanged.
INSTANTIATE_TEST_SUITE_P(Levels, WorldSceneNameTest,
                         ::testing::Values(SceneNameCase{-3, "level_01"}, SceneNameCase{0, "level_01"},
                                           SceneNameCase{1, "level_01"}, SceneNameCase{2, "level_02"},
                                           SceneNameCase{7, "level_07"}, SceneNameCase{9, "level_07"}));

TEST(WorldContentTest, EveryIslandHasALayoutAndTheFirstPlacesItsEightBuildings) {
    // The loader turns class names in the files into config objects, so the types have to be
    // registered before it runs.
    RegisterContentTypes();
    const ContentLoadResult content = ContentLoader::LoadFolder(ContentLoader::DefaultFolder());
    // Has to be fatal: a failed load leaves `master` null, and the loop below reads through it.
    ASSERT_EQ(content.error, "");
    std::vector<int> levels;
    const IslandLayoutConfig* first = nullptr;
    for (ScriptableConfig* config : content.master->configs) {
        if (auto* layout = dynamic_cast<IslandLayoutConfig*>(config)) {
            levels.push_back(layout->level);
            if (layout->level == 1) first = layout;
        }
    }

    // Sorted because the order of loading does not matter here; the exact comparison then shows a
    // missing level as well as one that appears twice.
    std::ranges::sort(levels);
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    ASSERT_NE(first, nullptr);
    std::vector<uint64_t> buildings;
    // These are left unsorted, so the layout has to name the buildings in ascending order of id,
    // from ...3001 to ...3008 inclusive.
    for (const IslandBuildingPlace& place : first->buildings) buildings.push_back(place.generator.id);
    std::vector<uint64_t> expected;
    for (uint64_t id = 638400000000003001; id <= 638400000000003008; ++id) expected.push_back(id);
    EXPECT_EQ(buildings, expected);
}

TEST(WorldContentTest, ALayoutNamingNoBuildingStopsStartUp) {
    RegisterContentTypes();
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "bad-island";
    std::filesystem::create_directories(folder);
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before LoadFolder reads it. Generator 77 is defined nowhere in the folder, which makes the
    // reference a broken one.
    std::ofstream(folder / "level_01.json") << R"({"configs": [{"class": "IslandLayoutConfig", "id": 5,
        "level": 1, "buildings": [{"generator": 77, "position": {"x": 1, "y": 2}}]}]})";

    const ContentLoadResult content = ContentLoader::LoadFolder(folder);

    EXPECT_EQ(content.master, nullptr);
    // The message must lead an author to the spot, so it has to hold both the file and the path of
    // the field, with the index counted from zero.
    EXPECT_NE(content.error.find("level_01.json"), std::string::npos) << content.error;
    EXPECT_NE(content.error.find("buildings[0].generator"), std::string::npos) << content.error;
}

// The prestige island with its seven island scenes, each holding one building (generator 300 + level), the
// prestige and missing-currency windows, and a world manager started on demand as the gameplay scene would.
class WorldTest : public PrestigeIsland {
protected:
    // The three phases in their order: the interface hides, the clouds close, the intro plays.
    // Stepping this long after a request passes them all.
    static constexpr double kWholeTransition = WorldManager::kInterfaceHideDelaySeconds +
                                               WorldManager::kCloudsCloseSeconds +
                                               WorldManager::kIntroSeconds;

    WorldTest() {
        // Ids follow from the level, so island 2 has layout 702 and building 302, and no two
        // islands share one.
        for (int level = 1; level <= kIslands; ++level) {
            auto layout = std::make_unique<IslandLayoutConfig>();
            layout->id = 700 + level;
            layout->level = level;
            layout->buildings.push_back({ConfigRef<GeneratorConfig>(BuildingOf(level)), {1.5f, -2}});
            App::Configs->masterConfig->Add(std::move(layout));
        }
        RegisterIslandScenes();
        // Both windows must exist before StartManager, which collects what it finds. The prestige
        // window starts open, as it is when a player asks for a prestige.
        AddWindow(WindowID::Prestige, WindowType::Panel, true);
        AddWindow(WindowID::NoCurrency, WindowType::Popup);
        StartManager();
    }

    static uint64_t BuildingOf(int level) { return 300 + level; }

    // Creates the world manager, which loads the player's island and plays the intro.
    void StartWorld() {
        // The Step lets the new component start, and the extra 0.1 s carries the time past the end
        // of the intro, so tests begin with no animation playing.
        world = &engine::SceneManager::CreateObject("World").AddComponent<WorldManager>();
        Step();
        StepSeconds(WorldManager::kIntroSeconds + 0.1);
    }

    // The island's building, looked up in the loaded island scene.
    static const engine::SceneObject* FindBuilding(std::string_view sceneName, uint64_t generator) {
        // Gives nullptr if the scene is not loaded, has no Buildings node or lacks that building,
        // so a single check covers all three.
        const engine::Scene* scene = engine::SceneManager::Find(sceneName);
        if (!scene) return nullptr;
        for (const auto& root : scene->Roots()) {
            if (auto* buildings = root->FindChild("Buildings")) {
                return buildings->FindChild("Building " + std::to_string(generator));
            }
        }
        return nullptr;
    }

    int Count(const std::string& event) const {
        return static_cast<int>(std::ranges::count(busEvents, event));
    }

    WorldManager* world = nullptr;
};

TEST_F(WorldTest, AtStartTheIslandLoadsAndItsIntroPlays) {
    // Does not use StartWorld, which would already have played the intro: the test needs to look
    // between the loading and the intro's end.
    world = &engine::SceneManager::CreateObject("World").AddComponent<WorldManager>();
    Step();
    EXPECT_TRUE(world->levelAnimationPlying);
    EXPECT_EQ(busEvents, std::vector<std::string>{"level loaded"});

    StepSeconds(WorldManager::kIntroSeconds + 0.1);

    EXPECT_FALSE(world->levelAnimationPlying);
    EXPECT_EQ(busEvents, (std::vector<std::string>{"level loaded", "animation complete"}));
    EXPECT_EQ(world->loadedLevel, "level_01");
    const engine::SceneObject* building = FindBuilding("level_01", BuildingOf(1));
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(building->GetTransform().localPosition.x, 1.5f);
    EXPECT_EQ(building->GetTransform().localPosition.y, -2);
}

TEST_F(WorldTest, APrestigeClosesTheCloudsResetsTheIslandAndLoadsTheNext) {
    StartWorld();
    busEvents.clear();
    // Coins must fall back to the starting amount and gems must survive, so both are given values
    // that show the difference afterwards.
    Gain(kCoins, 5000);
    Gain(kGems, 3);
    ReachIsland(1, 1);

    world->Prestige(false);
    // Just past the first phase: input is blocked and the start is announced, but the prestige
    // itself has not happened yet.
    StepSeconds(WorldManager::kInterfaceHideDelaySeconds + 0.1);
    EXPECT_TRUE(manager->BlockInteraction());
    EXPECT_EQ(busEvents, std::vector<std::string>{"animation started"});
    StepSeconds(kWholeTransition);

    EXPECT_EQ(busEvents, (std::vector<std::string>{"animation started", "prestige", "level loaded",
                                                   "animation complete"}));
    EXPECT_FALSE(world->levelAnimationPlying);
    EXPECT_FALSE(manager->BlockInteraction());
    EXPECT_EQ(world->loadedLevel, "level_02");
    EXPECT_FALSE(engine::SceneManager::IsLoaded("level_01"));
    EXPECT_NE(FindBuilding("level_02", BuildingOf(2)), nullptr);
    EXPECT_EQ(inventory->GetAmount(kCoins), kStartCoins);
    EXPECT_EQ(inventory->GetAmount(kGems), 3);
    EXPECT_EQ(player->PrestigeLevel(), 2);
}

TEST_F(WorldTest, RequestsDuringTheTransitionAreIgnored) {
    StartWorld();
    busEvents.clear();
    ReachIsland(1, 10);

    world->Prestige(false);
    // The second request comes in the same frame as the first, the third once the clouds have
    // closed; either one, if accepted, would add another start event or level.
    world->Prestige(false);
    StepSeconds(WorldManager::kInterfaceHideDelaySeconds + WorldManager::kCloudsCloseSeconds + 0.1);
    world->Prestige(false);
    StepSeconds(kWholeTransition);

    EXPECT_EQ(Count("animation started"), 1);
    EXPECT_EQ(Count("animation complete"), 1);
    EXPECT_EQ(player->PrestigeLevel(), 2);
}

TEST_F(WorldTest, ASuperPrestigeThePlayerCannotPayOpensTheGemShopInstead) {
    StartWorld();
    busEvents.clear();
    // One gem short of the price, the closest amount that must still be refused. The refusal comes
    // before the transition, so no event is sent at all.
    Gain(kGems, balance.superPrestigePrice - 1);
    ReachIsland(1, 1);

    world->Prestige(true);
    StepSeconds(kWholeTransition);

    EXPECT_TRUE(manager->IsOpened(WindowID::NoCurrency));
    EXPECT_TRUE(busEvents.empty());
    EXPECT_EQ(player->PrestigeLevel(), 1);
}

TEST_F(WorldTest, ASuperPrestigeWhoseGemsAreGoneByTheCloudsKeepsTheIsland) {
    StartWorld();
    busEvents.clear();
    Gain(kGems, balance.superPrestigePrice);
    Gain(kCoins, 5000);
    ReachIsland(1, 1);

    world->Prestige(true);
    // The price is affordable when asked for and gone when the clouds have closed, so the manager
    // has to look at the gems again at that point.
    StepSeconds(1);
    inventory->Spend(kGems, balance.superPrestigePrice);
    StepSeconds(kWholeTransition);

    // The same island opens again: its clouds clear on the level's arrival.
    EXPECT_EQ(busEvents,
              (std::vector<std::string>{"animation started", "level loaded", "animation complete"}));
    EXPECT_FALSE(world->levelAnimationPlying);
    EXPECT_FALSE(manager->BlockInteraction());
    EXPECT_EQ(world->loadedLevel, "level_01");
    // The coins are untouched, which shows that the island was loaded again without a reset.
    EXPECT_EQ(inventory->GetAmount(kCoins), 5000);
    EXPECT_EQ(player->PrestigeLevel(), 1);
}

TEST_F(WorldTest, PrestigeFromTheLastIslandPlaysItAgainAndGoesOn) {
    // Comes before StartWorld, so that the world opens on the last island and not on the first.
    ReachIsland(kIslands);
    StartWorld();
    busEvents.clear();

    for (int prestiges = 1; prestiges <= 2; ++prestiges) {
        // Collects exactly the points required, read again in each round because the player's
        // level has changed in between.
        prestige->collectedAmount = prestige->GetRequiredPoints();
        world->Prestige(false);
        StepSeconds(kWholeTransition + 0.5);
    }

    EXPECT_EQ(Count("prestige"), 2);
    EXPECT_EQ(Count("animation complete"), 2);
    // The level goes on counting, from 7 to 9, while the scene stays at level_07 through the
    // clamp; the two must not be taken for the same number.
    EXPECT_EQ(player->PrestigeLevel(), kIslands + 2);
    EXPECT_EQ(world->loadedLevel, "level_07");
    EXPECT_NE(FindBuilding("level_07", BuildingOf(kIslands)), nullptr);
    EXPECT_FALSE(world->levelAnimationPlying);
}

}  // namespace
