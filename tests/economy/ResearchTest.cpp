/*
 * Checks the rules of buying research: what a level costs, when a purchase is refused, when a
 * research is finished or listed, and what it changes in the economy. The fixture starts the game
 * on six researches; a test stocks the inventory, buys through the manager and then reads the
 * record, the inventory, the completion event or the income. Prices and materials depend on the
 * level already reached, so some tests write that level straight into the record. Income is taken
 * up by the buildings once a frame, which is why those checks need a Step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Events.h"
#include "economy/Economy.h"
#include "economy/generators/GeneratorComponent.h"
#include "economy/research/ResearchManager.h"
#include "tests/economy/ResearchGame.h"

namespace {

constexpr uint64_t kWharf = 101;
constexpr uint64_t kHutTools = 102;
constexpr uint64_t kTrade = 103;
constexpr uint64_t kSmokehouse = 104;
constexpr uint64_t kMap = 105;
constexpr uint64_t kSawmill = 106;

// The wharf costs 100 coins growing by 15 % a level, with planks and stone per level; the hut's tools add
// 50 % to the hut only, the island's trade 10 % to every building; the smokehouse automates the hut once; the
// map is bought once and listed only while the hut is built; the sawmill costs 10 planks and 5 planks more.
const std::string kResearches =
    ResearchJson(kWharf, 100, 1.15, "5, 10, 20, 40", "0, 0, 5, 8") +
    ResearchJson(kHutTools, 10, 1.25, "1, 1, 1, 1, 1", "",
                 R"(, "mod": {"type": 13, "valuePct": 50, "generator": 5})") +
    ResearchJson(kTrade, 10, 1, "1, 1, 1", "", R"(, "mod": {"type": 0, "valuePct": 10})") +
    ResearchJson(kSmokehouse, 10, 1, "1", "", R"(, "oneTime": true, "type": 1, "generatorConfig": 5)") +
    ResearchJson(kMap, 10, 1, "1, 1, 1", "",
                 R"(, "oneTime": true, "displayRequirement": {"requirements": [
                     {"class": "GeneratorRequirement", "config": 5, "isBought": true, "level": 1}]})") +
    R"({"class": "ResearchConfig", "id": 106, "name": "Sawmill", "buyPrice": {"currency": 2, "amount": 10},
        "requiredMaterials": {"requirements": [{"class": "ItemRequirement", "item": 2}]}, "amounts": [[5]]},)";

class ResearchTest : public ResearchGame {
protected:
    void SetUp() override { ASSERT_EQ(Start(kResearches), ""); }

    ResearchManager& researches() { return player->researches; }
    // The id must be one from kResearches, because the lookup result is dereferenced directly.
    Research& Record(uint64_t id) { return *researches().data.Find(id); }

    // A built building of the island, producing every frame.
    GeneratorComponent& Build(uint64_t id) {
        auto& building = engine::SceneManager::CreateObject("Building").AddComponent<GeneratorComponent>();
        building.Initialize(*App::Configs->Get<GeneratorConfig>(id));
        // An EXPECT, since gtest's ASSERT macros return without a value and can't be used in a
        // function that returns one.
        EXPECT_TRUE(player->generators.Buy(id, true));
        return building;
    }
};

// The level is the one already reached; price, planks and stone are what the purchase from it to
// the next level costs.
struct LevelCase {
    uint64_t research;
    int level;
    double price;
    double planks;
    double stone;
};

class ResearchPriceTest : public ResearchTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(ResearchPriceTest, APurchaseFromALevelCostsTheGrownPriceAndThatLevelsColumnOfMaterials) {
    const LevelCase& expected = GetParam();
    Record(expected.research).level = expected.level;

    const Price price = Record(expected.research).BuyPrice();
    const auto materials = Record(expected.research).Materials();

    EXPECT_EQ(price.currency.id, kCoins);
    // Prices are rounded to whole coins, so an exact comparison holds.
    EXPECT_EQ(price.amount, expected.price);
    ASSERT_TRUE(materials.has_value());
    ASSERT_GE(materials->size(), 1u);
    EXPECT_EQ((*materials)[0].item.id, kPlanks);
    EXPECT_EQ((*materials)[0].amount, expected.planks);
    // The hut's tools ask for planks only; a missing second material counts as 0 stone.
    const double stone = materials->size() > 1 ? (*materials)[1].amount : 0;
    EXPECT_EQ(stone, expected.stone);
}

// From level 2 the wharf costs 100 × 1.15 × 1.15 = 132.25, rounded to 132, with the third column
// of both rows: 20 planks and 5 stone.
INSTANTIATE_TEST_SUITE_P(Levels, ResearchPriceTest,
                         ::testing::Values(LevelCase{kWharf, 0, 100, 5, 0}, LevelCase{kWharf, 1, 115, 10, 0},
                                           // 132.25 and 152.087… (single precision) to whole coins.
                                           LevelCase{kWharf, 2, 132, 20, 5}, LevelCase{kWharf, 3, 152, 40, 8},
                                           // 12.5 goes to the even neighbour; 19.53 rounds up.
                                           LevelCase{kHutTools, 1, 12, 1, 0},
                                           LevelCase{kHutTools, 3, 20, 1, 0}));

TEST_F(ResearchTest, ABoughtLevelTakesThePriceAndTheMaterialsAndAnnouncesTheResearch) {
    Give(kCoins, 300);
    Give(kPlanks, 20);
    std::vector<uint64_t> completed;
    auto listening = Events::OnResearchComplete.Add([&](uint64_t id) { completed.push_back(id); });

    ASSERT_TRUE(researches().Buy(kWharf));

    EXPECT_EQ(Held(kCoins), 200);
    EXPECT_EQ(Held(kPlanks), 15);
    EXPECT_EQ(Record(kWharf).level, 1);
    EXPECT_FALSE(researches().IsCompleted(kWharf)) << "a repeatable research stays available";
    EXPECT_TRUE(researches().IsBought(kWharf));
    // Comparing the whole list also proves that the purchase was announced exactly once.
    EXPECT_EQ(completed, std::vector<uint64_t>{kWharf});
    EXPECT_EQ(Record(kWharf).BuyPrice().amount, 115) << "the next purchase costs the next level's price";
}

// Each case holds exactly enough of everything but one thing, which is one unit short: 99 of 100
// coins, 4 of 5 planks, or 4 of 5 stone. A refusal can therefore only come from that one
// shortfall.
struct MissingCase {
    const char* what;
    int level;
    double coins;
    double planks;
    double stone;
};

class RefusedResearchTest : public ResearchTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(RefusedResearchTest, APurchaseThePlayerCantPayInFullSpendsNothing) {
    const MissingCase& missing = GetParam();
    Record(kWharf).level = missing.level;
    Give(kCoins, missing.coins);
    Give(kPlanks, missing.planks);
    Give(kStone, missing.stone);
    int announced = 0;
    auto listening = Events::OnResearchComplete.Add([&](uint64_t) { ++announced; });

    EXPECT_FALSE(researches().CanBeBought(kWharf));
    EXPECT_FALSE(researches().Buy(kWharf));

    // All three amounts are compared, because a purchase that took the coins before finding the
    // stone missing would also return false.
    EXPECT_EQ(Held(kCoins), missing.coins);
    EXPECT_EQ(Held(kPlanks), missing.planks);
    EXPECT_EQ(Held(kStone), missing.stone);
    EXPECT_EQ(Record(kWharf).level, missing.level);
    EXPECT_EQ(announced, 0);
}

INSTANTIATE_TEST_SUITE_P(Shortfalls, RefusedResearchTest,
                         ::testing::Values(MissingCase{"CoinsShort", 0, 99, 5, 0},
                                           MissingCase{"PlanksShort", 0, 100, 4, 0},
                                           MissingCase{"StoneShortFromLevelTwo", 2, 132, 20, 4}),
                         [](const auto& test) { return std::string(test.param.what); });

// The sawmill's price is 10 planks and its material another 5 planks. Checked separately, 14 would
// cover each of them; the purchase needs the sum of 15.
TEST_F(ResearchTest, APriceAndAMaterialOfTheSameItemMustBeHeldTogether) {
    Give(kPlanks, 14);
    EXPECT_FALSE(researches().Buy(kSawmill)) << "14 planks pay the price or the material, not both";
    EXPECT_EQ(Held(kPlanks), 14);

    Give(kPlanks, 1);
    EXPECT_TRUE(researches().Buy(kSawmill));
    EXPECT_EQ(Held(kPlanks), 0);
}

TEST_F(ResearchTest, AOneTimeResearchIsFinishedByItsFirstPurchase) {
    // The map is listed only while the hut is built, so without this the list would start at five
    // and its loss could not be seen.
    Build(kHut);
    Give(kCoins, 1000);
    Give(kPlanks, 100);
    ASSERT_EQ(researches().GetAvailable().size(), 6u);

    ASSERT_TRUE(researches().Buy(kMap));

    EXPECT_TRUE(researches().IsCompleted(kMap));
    EXPECT_TRUE(Record(kMap).IsMaxed());
    EXPECT_FALSE(researches().CanBeBought(kMap));
    EXPECT_FALSE(researches().Buy(kMap)) << "its table has more columns, but one purchase finishes it";
    // The map's table has three columns, yet the level stays at 1: for a one-time research the
    // first purchase is the end, whatever the table's length.
    EXPECT_EQ(Record(kMap).level, 1);
    EXPECT_EQ(researches().GetAvailable().size(), 5u);
}

TEST_F(ResearchTest, AResearchIsMaxedAtTheEndOfItsTableAndLeavesTheList) {
    Give(kCoins, 1000);
    Give(kPlanks, 100);
    // Trade has three columns at 10 coins each, so the third purchase reaches the end of the table
    // and 970 coins remain.
    for (int level = 0; level < 3; ++level) ASSERT_TRUE(researches().Buy(kTrade));
    const double coins = Held(kCoins);

    EXPECT_TRUE(Record(kTrade).IsMaxed());
    // Past the last column there is no amount to ask, which the record reports as no value rather
    // than as an empty list.
    EXPECT_FALSE(Record(kTrade).Materials().has_value());
    EXPECT_FALSE(researches().Buy(kTrade));
    EXPECT_EQ(Held(kCoins), coins);
    EXPECT_EQ(Record(kTrade).level, 3);
    EXPECT_FALSE(researches().IsCompleted(kTrade)) << "maxed is not the one-time research's completed flag";
    for (const Research* available : researches().GetAvailable()) EXPECT_NE(available->id, kTrade);
}

TEST_F(ResearchTest, AResearchIsListedOnlyWhileItsDisplayRequirementIsMet) {
    // Asks the manager again at each call, so the second check sees the hut that was built in
    // between.
    const auto listed = [&] {
        const auto available = researches().GetAvailable();
        return std::ranges::any_of(available, [](const Research* research) { return research->id == kMap; });
    };
    EXPECT_FALSE(listed()) << "the hut is not built";

    Build(kHut);

    EXPECT_TRUE(listed());
}

TEST_F(ResearchTest, ModifierResearchesCompoundPerLevelIntoTheIncomeFromTheNextFrame) {
    Build(kHut);
    Build(kLodge);
    // The buildings need a frame before the first reading: the hut then earns 1 a second and the
    // lodge 5.
    Step();
    ASSERT_DOUBLE_EQ(Economy::EarningPerSecond(false), 1 + 5);
    Give(kCoins, 1000);
    Give(kPlanks, 100);

    ASSERT_TRUE(researches().Buy(kHutTools));
    ASSERT_TRUE(researches().Buy(kHutTools));
    for (int level = 0; level < 3; ++level) ASSERT_TRUE(researches().Buy(kTrade));
    // Still the old 6 after five purchases, because modifiers reach the buildings only at the next
    // frame.
    EXPECT_DOUBLE_EQ(Economy::EarningPerSecond(false), 6)
        << "within the frame the buildings keep their income";
    Step();

    // Three levels of 10 % compound to 1.331 rather than adding up to 1.3, and two levels of 50 %
    // to 2.25. The hut gives 1 × 1.331 × 2.25 ≈ 2.995 and the lodge 5 × 1.331 = 6.655, about 9.65
    // together.
    const double trade = 1.1 * 1.1 * 1.1;
    EXPECT_NEAR(Economy::EarningPerSecond(false), 1 * trade * 1.5 * 1.5 + 5 * trade, 1e-9)
        << "the hut's tools act on the hut alone";
}

TEST_F(ResearchTest, AnAutoStorageResearchMakesItsBuildingStoreItsCycles) {
    Give(kCoins, 1000);
    Give(kPlanks, 100);
    ASSERT_TRUE(researches().Buy(kTrade));
    EXPECT_FALSE(player->generators.data.Find(kHut)->hasAutoStorage)
        << "a modifier research automates nothing";

    // No building is constructed in this test: the flag is set on the hut's record, not on a
    // component in the scene.
    ASSERT_TRUE(researches().Buy(kSmokehouse));

    EXPECT_TRUE(player->generators.data.Find(kHut)->hasAutoStorage);
    EXPECT_FALSE(player->generators.data.Find(kLodge)->hasAutoStorage);
    EXPECT_TRUE(researches().IsCompleted(kSmokehouse));
}

TEST_F(ResearchTest, ClearingTheResearchesTakesEveryLevelAndFlagBack) {
    Give(kCoins, 1000);
    Give(kPlanks, 100);
    // One repeatable and one one-time research, so the reset is checked for a plain level as well
    // as for the completed flag.
    ASSERT_TRUE(researches().Buy(kTrade));
    ASSERT_TRUE(researches().Buy(kSmokehouse));

    researches().ClearAllData();

    EXPECT_EQ(Record(kTrade).level, 0);
    EXPECT_EQ(Record(kSmokehouse).level, 0);
    EXPECT_FALSE(researches().IsCompleted(kSmokehouse));
}

}  // namespace
