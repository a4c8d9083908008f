#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "activities/quests/QuestsManager.h"
#include "core/App.h"
#include "core/Events.h"
#include "core/Player.h"
#include "core/config/ConfigManager.h"
#include "economy/PlayerEconomy.h"
#include "economy/research/ResearchConfig.h"
#include "economy/research/ResearchManager.h"
#include "tests/support/ShippedContentTest.h"

namespace {

constexpr uint64_t kScholarsGuild = 638400000000011105;
constexpr int kIslands = 7;
constexpr int kBuildingsPerIsland = 8;

// The shipped buildings of an island (1 … 7), in buying order.
uint64_t BuildingOf(int island, int slot) {
    return island == 1 ? 638400000000003001 + slot : 638400000000003011 + 10 * (island - 2) + slot;
}

// A player arrived on one island of the shipped content, the tutorial done, with every building of that
// island bought and nothing of the islands before: what a prestige leaves behind.
class IslandResearchTest : public ShippedContentTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        player->Initialize();
        InstallPlayerEconomy();
        player->prestige.level = GetParam();
        player->tutorial.CompleteAll();
        for (int slot = 0; slot < kBuildingsPerIsland; ++slot)
            ASSERT_TRUE(player->generators.Buy(BuildingOf(GetParam(), slot), true));
    }

    // The researches that act on the whole island rather than on one building.
    static std::vector<const ResearchConfig*> IslandWide() {
        std::vector<const ResearchConfig*> found;
        for (const ResearchConfig* config : App::Configs->GetAll<ResearchConfig>())
            if (config->type == ResearchType::Mod && config->mod.generator.id == 0) found.push_back(config);
        return found;
    }

    bool Listed(uint64_t id) {
        const std::vector<Research*> available = player->researches.GetAvailable();
        return std::any_of(available.begin(), available.end(),
                           [id](const Research* research) { return research->Config()->id == id; });
    }

    // Enough of the price and of every material for the next level of a research.
    void Afford(uint64_t id) {
        const Research& research = *player->researches.data.Find(id);
        const Price price = research.BuyPrice();
        player->inventory.AddItem(price.currency.id, price.amount);
        const std::optional<std::vector<ResearchConfig::MaterialCost>> materials = research.Materials();
        ASSERT_TRUE(materials.has_value());
        for (const ResearchConfig::MaterialCost& material : *materials)
            player->inventory.AddItem(material.item.id, material.amount);
    }
};

TEST_P(IslandResearchTest, EveryIslandWideResearchIsListedAndCanBeBought) {
    const std::vector<const ResearchConfig*> islandWide = IslandWide();
    ASSERT_GE(islandWide.size(), 5u);
    for (const ResearchConfig* config : islandWide) {
        SCOPED_TRACE(config->title);
        // The scholars' guild opens with the second island.
        if (config->id == kScholarsGuild && GetParam() == 1) {
            EXPECT_FALSE(Listed(config->id));
            continue;
        }
        EXPECT_TRUE(Listed(config->id));
        Afford(config->id);
        EXPECT_TRUE(player->researches.CanBeBought(config->id));
        EXPECT_TRUE(player->researches.Buy(config->id));
        EXPECT_EQ(player->researches.data.Find(config->id)->level, 1);
        EXPECT_TRUE(Listed(config->id));
    }
}

TEST_P(IslandResearchTest, OnceEveryResearchOfTheIslandIsBoughtTheDayCanStillBeFinished) {
    ResearchManager& researches = player->researches;
    for (int round = 0; round < 100 && !researches.GetAvailable().empty(); ++round) {
        for (const Research* research : researches.GetAvailable()) {
            Afford(research->id);
            ASSERT_TRUE(researches.Buy(research->id)) << research->Config()->title;
        }
    }
    ASSERT_TRUE(researches.GetAvailable().empty());
    // The next day, with nothing left to research on the island.
    Events::OnGlobalReset.Raise();

    QuestsManager& quests = player->quests;
    const uint64_t researchQuest = App::Configs->GetAll<ResearchsQuestConfig>().at(0)->id;
    const std::vector<Quest*> offered = quests.GetAvailable();
    EXPECT_TRUE(std::none_of(offered.begin(), offered.end(),
                             [researchQuest](const Quest* quest) { return quest->id == researchQuest; }));
    for (int event = 0; event < 100; ++event) {
        Events::OnGeneratorUpgraded.Raise(BuildingOf(GetParam(), 0));
        Events::OnMiniGameEnded.Raise(0);
        for (MiniRewardType type : {MiniRewardType::Chest, MiniRewardType::Animal})
            Events::OnMiniRewardFound.Raise(type);
    }
    for (const Quest* quest : offered) quests.Claim(quest->id);
    quests.ClaimMainReward();
    EXPECT_TRUE(quests.mainRewardClaimed);
}

INSTANTIATE_TEST_SUITE_P(Islands, IslandResearchTest, testing::Range(1, kIslands + 1));

}  // namespace
