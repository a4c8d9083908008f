#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "activities/minirewards/MiniRewardsConfig.h"
#include "core/config/ContentLoader.h"
#include "core/config/ContentTypes.h"
#include "economy/balance/BalanceConfig.h"
#include "economy/research/ResearchConfig.h"
#include "presentation/buildings/BuildingPrefab.h"
#include "presentation/world/IslandLayoutConfig.h"
#include "presentation/world/WorldManager.h"

namespace {

// What a building takes on the map, in world units from its position (y up), as the island drawn in the
// window shows it: the model on its plot, the price label under an unbought plot, the claim bubble over a
// built one.
struct Area {
    float left, bottom, right, top;

    bool Meets(const Area& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
    bool Holds(IslandPoint point) const {
        return left <= point.x && point.x <= right && bottom <= point.y && point.y <= top;
    }
};

Area Model(IslandPoint at) {
    return {at.x - 0.85f, at.y - 0.3f, at.x + 0.85f, at.y + 1.8f};
}
Area PriceLabel(IslandPoint at) {
    return {at.x - 1.05f, at.y - 1.45f, at.x + 1.05f, at.y - 0.45f};
}
Area ClaimBubble(IslandPoint at) {
    return {at.x - 0.65f, at.y + 1.6f, at.x + 0.65f, at.y + 2.95f};
}

// A decoration stands on its position: the drawn part of its square picture.
Area Footprint(const IslandDecoration& decoration) {
    const float half = decoration.size * 0.4f;
    return {decoration.position.x - half, decoration.position.y, decoration.position.x + half,
            decoration.position.y + decoration.size * 0.8f};
}

bool PathCrosses(const std::vector<IslandPoint>& path, const Area& area) {
    for (std::size_t i = 1; i < path.size(); ++i) {
        for (int step = 0; step <= 20; ++step) {
            const float t = step / 20.f;
            const IslandPoint point{path[i - 1].x + (path[i].x - path[i - 1].x) * t,
                                    path[i - 1].y + (path[i].y - path[i - 1].y) * t};
            if (area.Holds(point)) return true;
        }
    }
    return false;
}

class IslandContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterContentTypes();
        loaded = ContentLoader::LoadFolder(ContentLoader::DefaultFolder());
        ASSERT_EQ(loaded.error, "");
        for (ScriptableConfig* config : loaded.master->configs) {
            if (auto* layout = dynamic_cast<IslandLayoutConfig*>(config)) layouts[layout->level] = layout;
            if (auto* found = dynamic_cast<BalanceConfig*>(config)) balance = found;
            if (auto* research = dynamic_cast<ResearchConfig*>(config)) researches.push_back(research);
            if (auto* spots = dynamic_cast<MiniRewardSpotsConfig*>(config))
                treasureSpots[spots->level] = spots;
        }
        ASSERT_NE(balance, nullptr);
    }

    static bool HasArt(const std::string& name) {
        return std::filesystem::is_regular_file(ContentLoader::DefaultFolder().parent_path() / "art" /
                                                (name + ".svg"));
    }

    ContentLoadResult loaded;
    std::map<int, const IslandLayoutConfig*> layouts;
    const BalanceConfig* balance = nullptr;
    std::vector<const ResearchConfig*> researches;
    std::map<int, const MiniRewardSpotsConfig*> treasureSpots;
};

TEST_F(IslandContentTest, EveryIslandHasEightBuildingsOfItsOwnWithArtBalanceAndResearch) {
    std::set<uint64_t> seen;
    std::set<std::string> titles;
    for (int level = 1; level <= WorldManager::kIslandScenes; ++level) {
        SCOPED_TRACE("island " + std::to_string(level));
        ASSERT_TRUE(layouts.contains(level));
        const IslandLayoutConfig& layout = *layouts[level];
        EXPECT_TRUE(HasArt(layout.ground)) << layout.ground;
        ASSERT_EQ(layout.buildings.size(), 8u);
        for (const IslandBuildingPlace& place : layout.buildings) {
            const GeneratorConfig* building = place.generator.Get();
            ASSERT_NE(building, nullptr);
            SCOPED_TRACE(building->title);
            EXPECT_TRUE(seen.insert(building->id).second) << "stands on two islands";
            EXPECT_TRUE(titles.insert(building->title).second) << "has another building's title";
            EXPECT_FALSE(building->description.empty());
            EXPECT_TRUE(HasArt("icons/" + building->icon));
            for (int stage = 1; stage <= building_prefab::kVisualStages; ++stage) {
                EXPECT_TRUE(HasArt(building_prefab::StageArt(*building, stage))) << "stage " << stage;
            }
            EXPECT_TRUE(std::ranges::any_of(balance->generators, [&](const auto& record) {
                return record.id == building->id && record.productionPerCycle > 0 &&
                       record.buyPriceAmount > 0;
            })) << "has no balance record";
            const auto researchesOf = [&](ResearchType type) {
                return std::ranges::count_if(researches, [&](const ResearchConfig* research) {
                    const uint64_t target = type == ResearchType::AutoStorage ? research->generatorConfig.id
                                                                              : research->mod.generator.id;
                    return research->type == type && target == building->id;
                });
            };
            EXPECT_EQ(researchesOf(ResearchType::Mod), 1) << "tools research";
            EXPECT_EQ(researchesOf(ResearchType::AutoStorage), 1) << "storehouse research";
        }
        ASSERT_TRUE(treasureSpots.contains(level)) << "no mini-reward spots";
        EXPECT_GE(treasureSpots[level]->spots.size(), 3u);
    }
}

TEST_F(IslandContentTest, DecorationsAndTreasuresKeepOffEveryPlotAndThePath) {
    for (const auto& [level, layout] : layouts) {
        SCOPED_TRACE("island " + std::to_string(level));
        for (const IslandDecoration& decoration : layout->decorations) {
            SCOPED_TRACE(decoration.art + " at " + std::to_string(decoration.position.x) + ", " +
                         std::to_string(decoration.position.y));
            EXPECT_TRUE(HasArt(decoration.art));
            const Area footprint = Footprint(decoration);
            for (const IslandBuildingPlace& place : layout->buildings) {
                EXPECT_FALSE(footprint.Meets(Model(place.position)));
                EXPECT_FALSE(footprint.Meets(PriceLabel(place.position)));
            }
            EXPECT_FALSE(PathCrosses(layout->pathPoints, footprint));
        }
        if (!treasureSpots.contains(level)) continue;
        for (const auto& spot : treasureSpots.at(level)->spots) {
            for (const IslandBuildingPlace& place : layout->buildings) {
                EXPECT_FALSE(Model(place.position).Holds({spot.x, spot.y})) << spot.x << ", " << spot.y;
            }
        }
    }
}

// A building's price label shows while it is not bought, when the buildings bought before it already show
// their models and claim bubbles: the label must stay clear of all of them, and of every other label.
TEST_F(IslandContentTest, APriceLabelNeverHidesUnderAnEarlierBuildingOrItsClaimBubble) {
    for (const auto& [level, layout] : layouts) {
        const auto& places = layout->buildings;
        for (std::size_t later = 0; later < places.size(); ++later) {
            for (std::size_t earlier = 0; earlier < later; ++earlier) {
                SCOPED_TRACE("island " + std::to_string(level) + ": building " + std::to_string(later + 1) +
                             " after " + std::to_string(earlier + 1));
                const IslandPoint at = places[later].position;
                const IslandPoint before = places[earlier].position;
                EXPECT_FALSE(Model(at).Meets(Model(before)));
                EXPECT_FALSE(PriceLabel(at).Meets(Model(before)));
                EXPECT_FALSE(PriceLabel(at).Meets(ClaimBubble(before)));
                EXPECT_FALSE(PriceLabel(at).Meets(PriceLabel(before)));
                EXPECT_FALSE(ClaimBubble(at).Meets(ClaimBubble(before)));
            }
        }
    }
}

}  // namespace
