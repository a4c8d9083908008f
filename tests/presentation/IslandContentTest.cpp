#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "activities/achievements/AchievementConfig.h"
#include "activities/expeditions/ExpeditionConfig.h"
#include "activities/minigames/MiniGamesConfig.h"
#include "activities/minirewards/MiniRewardsConfig.h"
#include "activities/quests/QuestConfig.h"
#include "core/config/ContentLoader.h"
#include "core/config/ContentTypes.h"
#include "core/rewards/StateRequirements.h"
#include "economy/balance/BalanceConfig.h"
#include "economy/generators/Generator.h"
#include "economy/prestige/PrestigeConfig.h"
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

// The island a list of requirements opens on: the highest island it asks for, the first when it asks none.
int IslandThatOpens(const RequirementsList& requirements) {
    int island = 1;
    for (const auto& requirement : requirements.requirements)
        if (const auto* prestige = dynamic_cast<const PrestigeLevelRequirement*>(requirement.get()))
            island = std::max(island, prestige->level);
    return island;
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
            if (auto* quest = dynamic_cast<QuestConfig*>(config)) quests.push_back(quest);
            if (auto* expedition = dynamic_cast<ExpeditionConfig*>(config)) expeditions.push_back(expedition);
            if (auto* achievement = dynamic_cast<AchievementConfig*>(config))
                achievements.push_back(achievement);
            if (auto* game = dynamic_cast<MiniGamesConfig*>(config)) miniGames.push_back(game);
            if (auto* found = dynamic_cast<PrestigeConfig*>(config)) prestige = found;
        }
        ASSERT_NE(balance, nullptr);
        ASSERT_NE(prestige, nullptr);
    }

    // A research the player can buy on the island: one shown for a building of its own or from an island
    // already reached.
    bool HasResearchFor(const IslandLayoutConfig& layout) const {
        std::set<uint64_t> buildings;
        for (const auto& place : layout.buildings) buildings.insert(place.generator.id);
        return std::ranges::any_of(researches, [&](const ResearchConfig* research) {
            if (!research->displayRequirement) return true;
            for (const auto& requirement : research->displayRequirement->requirements) {
                if (const auto* building = dynamic_cast<const GeneratorRequirement*>(requirement.get()))
                    if (buildings.contains(building->config.id)) return true;
                if (const auto* island = dynamic_cast<const PrestigeLevelRequirement*>(requirement.get()))
                    if (island->level <= layout.level &&
                        research->displayRequirement->requirements.size() == 1)
                        return true;
            }
            return false;
        });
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
    std::vector<const QuestConfig*> quests;
    std::vector<const ExpeditionConfig*> expeditions;
    std::vector<const AchievementConfig*> achievements;
    std::vector<const MiniGamesConfig*> miniGames;
    const PrestigeConfig* prestige = nullptr;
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

// Every quest is in every day's set, so each must be possible wherever the player is: buildings to upgrade,
// treasure spots of its kind, a mini-game that is on, a research of the island's own buildings.
TEST_F(IslandContentTest, EveryDailyQuestCanBeDoneOnEveryIsland) {
    ASSERT_FALSE(quests.empty());
    const bool anyMiniGame = std::ranges::any_of(miniGames, &MiniGamesConfig::isEnabled);
    for (const auto& [level, layout] : layouts) {
        for (const QuestConfig* quest : quests) {
            SCOPED_TRACE("island " + std::to_string(level) + ": " + quest->title);
            if (dynamic_cast<const GeneratorUpgradesQuestConfig*>(quest)) {
                EXPECT_LE(quest->target,
                          static_cast<double>(layout->buildings.size()) * (Generator::MAX_LEVEL - 1));
            } else if (const auto* treasure = dynamic_cast<const MiniRewardQuestConfig*>(quest)) {
                ASSERT_TRUE(treasureSpots.contains(level));
                EXPECT_TRUE(std::ranges::any_of(treasureSpots[level]->spots, [&](const auto& spot) {
                    return spot.type == treasure->type;
                }));
            } else if (dynamic_cast<const MiniGameQuestConfig*>(quest)) {
                EXPECT_TRUE(anyMiniGame);
            } else if (dynamic_cast<const ResearchsQuestConfig*>(quest)) {
                EXPECT_TRUE(HasResearchFor(*layout));
            } else {
                ADD_FAILURE() << "a quest kind this test does not know";
            }
        }
    }
}

// Each island adds an expedition of its own to the dock and a ship of its own to the fleet, and every ship
// fits the crew the docks grow to.
TEST_F(IslandContentTest, EveryIslandOpensAnExpeditionAndBringsItsOwnShip) {
    std::map<int, int> opened;
    for (const ExpeditionConfig* expedition : expeditions) {
        ++opened[IslandThatOpens(expedition->requirements)];
        EXPECT_TRUE(HasArt("icons/" + expedition->icon)) << expedition->title;
    }
    std::set<uint64_t> ships;
    for (const auto& [level, layout] : layouts) {
        SCOPED_TRACE("island " + std::to_string(level));
        EXPECT_GE(opened[level], 1);
        ASSERT_LT(static_cast<std::size_t>(level - 1), prestige->shipRewards.size());
        const ShipConfig* ship = prestige->shipRewards[level - 1].config.Get();
        ASSERT_NE(ship, nullptr);
        EXPECT_TRUE(ships.insert(ship->id).second) << "a ship of its own";
        EXPECT_LE(ship->requiredCrew, balance->expeditions.crewAmount.back());
    }
    EXPECT_EQ(opened.rbegin()->first, layouts.rbegin()->first) << "no expedition waits past the last island";
}

// Thresholds rise through the seven islands: at least one step per island, and none past what the islands
// hold (a building's count needs a level above it; a research level is done once).
TEST_F(IslandContentTest, AchievementThresholdsStayWithinTheSevenIslands) {
    int researchLevels = 0;
    for (const ResearchConfig* research : researches) researchLevels += research->MaxLevel();
    ASSERT_FALSE(achievements.empty());
    for (const AchievementConfig* achievement : achievements) {
        SCOPED_TRACE(achievement->title);
        ASSERT_FALSE(achievement->thresholds.empty());
        EXPECT_GE(achievement->thresholds.size(), layouts.size());
        const int last = achievement->thresholds.back();
        if (achievement->type == AchievementConfig::Type::GeneratorUpgraded) {
            EXPECT_LT(last, Generator::MAX_LEVEL);
        }
        if (achievement->type == AchievementConfig::Type::ResearchDone) {
            EXPECT_LE(last, researchLevels);
        }
    }
}

// In the start view the map between the prestige tracker and the menu runs from y = 4.9 down to y = -5.1
// (world units, the camera of presentation/world/GameplayWorld.cpp in the phone's 9:16 window): every price
// label, claim bubble and treasure must show there, not under the interface.
TEST_F(IslandContentTest, EveryLabelBubbleAndTreasureShowsBetweenTheTrackerAndTheMenu) {
    constexpr float kViewTop = 4.9f;
    constexpr float kViewBottom = -5.1f;
    for (const auto& [level, layout] : layouts) {
        SCOPED_TRACE("island " + std::to_string(level));
        for (const auto& place : layout->buildings) {
            EXPECT_LE(ClaimBubble(place.position).top, kViewTop);
            EXPECT_GE(PriceLabel(place.position).bottom, kViewBottom);
        }
        ASSERT_TRUE(treasureSpots.contains(level));
        for (const auto& spot : treasureSpots[level]->spots) {
            EXPECT_LE(spot.y + 0.7f, kViewTop);
            EXPECT_GE(spot.y - 0.2f, kViewBottom);
        }
    }
}

}  // namespace
