/*
 * Checks the text, marker, materials and button that the research panel shows for a research, and
 * the order and length of its list. Each test sets up coins, planks or a level, then builds the
 * slot state from the player's record and compares its fields. The state is a snapshot, so a test
 * that buys something has to build it again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/research/ResearchSlotState.h"
#include "tests/economy/ResearchGame.h"

namespace {

constexpr uint64_t kWharf = 101;
constexpr uint64_t kSmokehouse = 102;
constexpr uint64_t kThrift = 103;

// The wharf asks planks and, from its third level, stone; the smokehouse automates the hut; thrift lowers
// building prices. Four cheap fillers make the list longer than the panel shows.
const std::string kResearches =
    ResearchJson(kWharf, 1500, 1.15, "5, 10, 20", "0, 0, 5") +
    ResearchJson(kSmokehouse, 10, 1, "1", "", R"(, "oneTime": true, "type": 1, "generatorConfig": 5)") +
    ResearchJson(kThrift, 40, 1, "1", "", R"(, "mod": {"type": 1, "valuePct": -7.5})") +
    ResearchJson(104, 20, 1, "50") + ResearchJson(105, 30, 1, "50") + ResearchJson(106, 50, 1, "50") +
    ResearchJson(107, 5, 1, "50");

class ResearchSlotStateTest : public ResearchGame {
protected:
    void SetUp() override { ASSERT_EQ(Start(kResearches), ""); }

    ResearchSlotState Slot(uint64_t id) { return ResearchSlotState::Of(*player->researches.data.Find(id)); }
};

TEST_F(ResearchSlotStateTest, ASlotShowsTheNextLevelItsPriceAndOnlyTheMaterialsItAsks) {
    // Three of the five planks asked and no coins, so the material shows as not owned and the
    // button stays off.
    Give(kPlanks, 3);

    const ResearchSlotState slot = Slot(kWharf);

    EXPECT_EQ(slot.title, "Research 101");
    EXPECT_EQ(slot.description, "Production increased by 0%");
    // The level shown is the one a purchase would reach: the record is at 0 and the slot says 1.
    EXPECT_EQ(slot.levelText, "1");
    EXPECT_EQ(slot.priceText, "<sprite=0> 1.5K");
    EXPECT_EQ(slot.marker, ResearchSlotState::Marker::Multiplier);
    EXPECT_FALSE(slot.buttonUsable);
    ASSERT_EQ(slot.materials.size(), 1u) << "no stone is asked at this level";
    EXPECT_EQ(slot.materials[0].item, kPlanks);
    EXPECT_EQ(slot.materials[0].amountText, "5");
    EXPECT_FALSE(slot.materials[0].owned);
}

TEST_F(ResearchSlotStateTest, TheButtonIsUsableOnlyWhileTheResearchCanBeBought) {
    // Exactly the price and exactly the planks of the first level. The purchase leaves nothing, so
    // the second level, at 10 planks, can't be bought.
    Give(kCoins, 1500);
    Give(kPlanks, 5);
    EXPECT_TRUE(Slot(kWharf).buttonUsable);
    EXPECT_TRUE(Slot(kWharf).materials[0].owned);

    ASSERT_TRUE(player->researches.Buy(kWharf));

    const ResearchSlotState next = Slot(kWharf);
    EXPECT_EQ(next.levelText, "2");
    EXPECT_FALSE(next.buttonUsable);
}

TEST_F(ResearchSlotStateTest, EachKindOfResearchSaysWhatItDoes) {
    EXPECT_EQ(Slot(kSmokehouse).description, "Automates coin production");
    EXPECT_EQ(Slot(kSmokehouse).marker, ResearchSlotState::Marker::Automation);
    EXPECT_EQ(Slot(kThrift).description, "Building prices down by 7.5%");
}

TEST_F(ResearchSlotStateTest, AMaxedResearchSaysSoAndOffersNothing) {
    // The table has three columns, so level 3 is its end. Writing the level directly saves three
    // purchases.
    player->researches.data.Find(kWharf)->level = 3;

    const ResearchSlotState slot = Slot(kWharf);

    EXPECT_TRUE(slot.isMaxed);
    EXPECT_EQ(slot.levelText, "Max");
    EXPECT_EQ(slot.priceText, "Maxed");
    EXPECT_FALSE(slot.buttonUsable);
    EXPECT_TRUE(slot.materials.empty());
}

TEST_F(ResearchSlotStateTest, TheListShowsAffordableResearchesFirstThenTheCheapestAndAtMostFive) {
    // Each research is judged against the full 35 coins by itself: the four affordable ones cost
    // 65 together. The 50 planks cover the largest amount asked, so only coins decide. Of seven
    // researches, 106 (50) and the wharf (1500) fall off the end.
    Give(kCoins, 35);
    Give(kPlanks, 50);

    std::vector<uint64_t> listed;
    for (const Research* research : ResearchListItems(player->researches)) listed.push_back(research->id);

    // Affordable: 107 (5), smokehouse (10), 104 (20), 105 (30); then the rest by price: thrift (40), 106 (50)
    // …
    EXPECT_EQ(listed, (std::vector<uint64_t>{107, kSmokehouse, 104, 105, kThrift}));
}

}  // namespace
