/*
 * Checks that overwriting a configuration from JSON text is all or nothing, that its JSON form and
 * id reach the clipboard, that new ids keep rising, and that a name list is cut from lines of
 * text. The fixture fills an item and a chest without a manager, and the overwrite tests compare
 * their state afterwards. JsonText acts as the snapshot for a rollback, covering the described
 * fields in one comparison.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/config/NameListConfig.h"
#include "engine/Application.h"
#include "tests/core/ConfigTestSupport.h"

namespace {

// An authored item and a chest holding rewards, ready to be overwritten.
class ConfigOverwriteTest : public HeadlessEngineTest {
protected:
    ConfigOverwriteTest() {
        RegisterTestConfigTypes();
        item.id = 1001;
        item.name = "Gold";
        // Not the default of 5, so a field put back to its initial value would show as a change.
        item.amount = 250;
        item.rarity = Rarity::Rare;
        item.tags = {"currency", "soft"};
        chest.name = "Chest";
        chest.rewards.push_back(std::make_unique<TestShipReward>());
    }

    TestItemConfig item;
    TestChestConfig chest;
};

TEST_F(ConfigOverwriteTest, AValueNamingOneFieldChangesOnlyThatField) {
    ASSERT_TRUE(item.Overwrite(R"({"amount": 400})"));

    EXPECT_EQ(item.amount, 400);
    EXPECT_EQ(item.rarity, Rarity::Rare);
    EXPECT_EQ(item.tags, (std::vector<std::string>{"currency", "soft"}));
    EXPECT_EQ(item.id, 1001u);
    EXPECT_TRUE(logs.Contains(engine::log::Level::Info, "<color=green>Gold overwritten completed</color>"));
}

TEST_F(ConfigOverwriteTest, MembersThisBuildDoesNotKnowAreIgnored) {
    EXPECT_TRUE(item.Overwrite(R"({"amount": 3, "glitter": true})"));
    EXPECT_EQ(item.amount, 3);
}

class ConfigOverwriteBadValueTest : public ConfigOverwriteTest,
                                    public ::testing::WithParamInterface<const char*> {};

// Members ahead of the bad one are valid by themselves, so the test fails if one of them sticks.
// In the last value 256 doesn't fit the uint8_t behind Rarity and would narrow to 0, which is
// Common.
TEST_P(ConfigOverwriteBadValueTest, AnInvalidValueLeavesTheObjectExactlyAsItWas) {
    const std::string before = item.JsonText();

    EXPECT_FALSE(item.Overwrite(GetParam()));

    EXPECT_EQ(item.JsonText(), before);
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "[Config] Can't overwrite Gold: "));
    EXPECT_FALSE(logs.Contains("overwritten completed"));
}

// Each value changes some fields before it reaches the bad one.
INSTANTIATE_TEST_SUITE_P(Values, ConfigOverwriteBadValueTest,
                         ::testing::Values(R"({"amount": 1, "name": "X", "tags": ["a"], "rarity": "rare"})",
                                           R"({"name": "X", "amount": 1, "tags": ["a", 1]})",
                                           R"({"amount": 1,)", R"("just text")",
                                           R"({"amount": 1, "rarity": 256})"));

// The coin reward is valid and precedes the bad 5, so a half-read list would hold a coin where the
// ship was.
TEST_F(ConfigOverwriteTest, AFailedListOfRewardsIsPutBackWhole) {
    const std::string before = chest.JsonText();

    EXPECT_FALSE(chest.Overwrite(R"({"name": "X", "rewards": [{"class": "TestCoinReward"}, 5]})"));

    EXPECT_EQ(chest.JsonText(), before);
    ASSERT_EQ(chest.rewards.size(), 1u);
    EXPECT_NE(dynamic_cast<TestShipReward*>(chest.rewards[0].get()), nullptr);
}

TEST_F(ConfigOverwriteTest, TheClipboardGetsTheJsonFormAndTheId) {
    item.ToJson();
    // A value is pasted onto the configuration it was copied from: the id must match.
    TestItemConfig copy;
    copy.id = item.id;
    ASSERT_TRUE(copy.Overwrite(engine::Application::ClipboardText()));
    EXPECT_EQ(copy.JsonText(), item.JsonText());

    item.CopyConfigID();
    EXPECT_EQ(engine::Application::ClipboardText(), "1001");
}

TEST_F(ConfigOverwriteTest, NewObjectsDrawDistinctIncreasingIds) {
    std::set<uint64_t> ids;
    uint64_t last = 0;
    for (int i = 0; i < 5000; ++i) {
        TestItemConfig fresh;
        // last starts at 0, so this also rules out an id of 0.
        EXPECT_GT(fresh.id, last);
        last = fresh.id;
        ids.insert(fresh.id);
    }
    EXPECT_EQ(ids.size(), 5000u);

    // An id taken straight from the clock would now be lower than last.
    clock.Advance(-3600);
    EXPECT_GT(TestItemConfig().id, last) << "a clock stepping back never repeats an id";
}

// The blank line and the final newline give no names, the carriage return after Belo is dropped,
// and the old list is replaced, not added to.
TEST(NameListConfigTest, GenerateTakesOneNameForEveryNonEmptyLine) {
    NameListConfig names;
    names.names = {"old"};
    names.input = "Ama\n\nBelo\r\nCora\n";
    names.Generate();
    EXPECT_EQ(names.names, (std::vector<std::string>{"Ama", "Belo", "Cora"}));
}

}  // namespace
