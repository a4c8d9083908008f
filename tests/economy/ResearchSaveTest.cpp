/*
 * Checks that research and skill progress comes back unchanged from the save text, and that
 * numbers outside their range are pulled back into it on loading. The fixture starts a game on a
 * small content, and RoundTrip writes its player to text and reads a second player from it. The
 * first test makes its progress through real purchases. The parameterised one writes the records
 * directly, so that levels and points no purchase would leave there reach the save.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/SaveManager.h"
#include "tests/economy/ResearchGame.h"

namespace {

constexpr uint64_t kWharf = 101;
constexpr uint64_t kSmokehouse = 102;
constexpr uint64_t kFoundations = 301;

// A research of four levels, a one-time one, and a skill.
const std::string kContent =
    ResearchJson(kWharf, 100, 1.15, "5, 10, 20, 40") +
    ResearchJson(kSmokehouse, 10, 1, "1", "", R"(, "oneTime": true, "type": 1, "generatorConfig": 5)") +
    SkillJson(kFoundations, 0, 0, R"({"type": 0, "valuePct": 10})");

class ResearchSaveTest : public ResearchGame {
protected:
    void SetUp() override { ASSERT_EQ(Start(kContent), ""); }

    // The player written to the save file's text and read back, as the next start of the game does.
    std::unique_ptr<Player> RoundTrip() {
        // ReadPlayer reports through this out-parameter. The EXPECT only records a failure and
        // still returns the result, so each caller checks it for null before using it.
        std::string error;
        auto loaded = SaveManager::ReadPlayer(SaveManager::WritePlayer(*player), error);
        EXPECT_EQ(error, "");
        return loaded;
    }
};

TEST_F(ResearchSaveTest, ResearchLevelsSkillsAndPointsSurviveTheSaveFile) {
    Give(kCoins, 1000);
    Give(kPlanks, 100);
    ASSERT_TRUE(player->researches.Buy(kWharf));
    ASSERT_TRUE(player->researches.Buy(kWharf));
    ASSERT_TRUE(player->researches.Buy(kSmokehouse));
    // Three points are granted and the unlock spends one, which leaves the 2 expected after
    // loading.
    player->skills.AddSkillPoints(3);
    ASSERT_TRUE(player->skills.Unlock(kFoundations));

    const auto loaded = RoundTrip();

    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->researches.data.Find(kWharf)->level, 2);
    EXPECT_FALSE(loaded->researches.data.Find(kWharf)->isCompleted);
    EXPECT_TRUE(loaded->researches.IsCompleted(kSmokehouse));
    EXPECT_TRUE(loaded->skills.IsUnlocked(kFoundations));
    EXPECT_EQ(loaded->skills.skillPoints, 2);
    EXPECT_TRUE(loaded->generators.data.Find(kHut)->hasAutoStorage);
    EXPECT_EQ(loaded->skills.OwnedMods().size(), 1u) << "the loaded records feed the economy";
    // The modifier refers to a level by address. It must point into the loaded player's own skill
    // record, or later level changes there would not reach the economy.
    EXPECT_EQ(loaded->skills.OwnedMods()[0].level, &loaded->skills.data.Find(kFoundations)->level);
}

// The cases fill this by position: first the five values put into the save, then the five expected
// after loading.
struct OutOfRange {
    const char* what;
    int wharfLevel;
    bool smokehouseCompleted;
    int smokehouseLevel;
    int skillLevel;
    int skillPoints;
    // What the loaded player holds.
    int wharfNow;
    bool smokehouseCompletedNow;
    int smokehouseNow;
    int skillNow;
    int pointsNow;
};

class ResearchSaveRangeTest : public ResearchSaveTest, public ::testing::WithParamInterface<OutOfRange> {};

TEST_P(ResearchSaveRangeTest, ValuesSavedOutOfRangeComeBackIntoRangeWithAWarning) {
    const OutOfRange& saved = GetParam();
    player->researches.data.Find(kWharf)->level = saved.wharfLevel;
    player->researches.data.Find(kSmokehouse)->isCompleted = saved.smokehouseCompleted;
    player->researches.data.Find(kSmokehouse)->level = saved.smokehouseLevel;
    player->skills.data.Find(kFoundations)->level = saved.skillLevel;
    player->skills.skillPoints = saved.skillPoints;
    // Drops what start-up logged, so the warning found at the end comes from the round trip.
    logs.Clear();

    const auto loaded = RoundTrip();

    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->researches.data.Find(kWharf)->level, saved.wharfNow);
    EXPECT_EQ(loaded->researches.IsCompleted(kSmokehouse), saved.smokehouseCompletedNow);
    EXPECT_EQ(loaded->researches.data.Find(kSmokehouse)->level, saved.smokehouseNow);
    EXPECT_EQ(loaded->skills.data.Find(kFoundations)->level, saved.skillNow);
    EXPECT_EQ(loaded->skills.skillPoints, saved.pointsNow);
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "saved at"));
}

// A research level below 0 becomes 0, and 9 in a table of four levels becomes 4. For the one-time
// research the level decides: level 1 without the flag loads as completed, while the flag at level
// 0 is dropped.
INSTANTIATE_TEST_SUITE_P(
    Saves, ResearchSaveRangeTest,
    ::testing::Values(OutOfRange{"NegativeResearchLevel", -4, false, 0, 0, 0, 0, false, 0, 0, 0},
                      OutOfRange{"ResearchPastItsTable", 9, false, 0, 0, 0, 4, false, 0, 0, 0},
                      OutOfRange{"OneTimeBoughtButNotCompleted", 0, false, 1, 0, 0, 0, true, 1, 0, 0},
                      OutOfRange{"OneTimeCompletedAtLevelZero", 0, true, 0, 0, 0, 0, false, 0, 0, 0},
                      OutOfRange{"SkillAboveUnlocked", 0, false, 0, 7, 0, 0, false, 0, 1, 0},
                      OutOfRange{"NegativeSkillPoints", 0, false, 0, 0, -2, 0, false, 0, 0, 0}),
    [](const auto& test) { return std::string(test.param.what); });

}  // namespace
