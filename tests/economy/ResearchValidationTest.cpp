/*
 * Checks that starting the game on a faulty research or skill configuration fails with an error
 * that names the place and the fault. Each case is a piece of JSON with one mistake and the text
 * its error must contain. A single test body feeds the piece to Start, searches the returned error
 * for both the position of the configuration and the message, and makes sure that no player was
 * created.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/economy/ResearchGame.h"

namespace {

struct BrokenContent {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores, as gtest demands.
    const char* what;
    // Holds one or more configurations. The faulty one has to come first, because the test looks
    // for the error at configs[0].
    std::string configs;
    // Matched as a part of the error, so a case may give only the field's path and leave the
    // wording open.
    std::string message;
};

class ResearchValidationTest : public ResearchGame, public ::testing::WithParamInterface<BrokenContent> {};

TEST_P(ResearchValidationTest, StartUpStopsNamingTheConfigurationAndTheField) {
    const BrokenContent& broken = GetParam();

    const std::string error = Start(broken.configs);

    // Position and message are searched separately, which leaves the text between them free to
    // change.
    EXPECT_NE(error.find("game.json: configs[0]"), std::string::npos) << error;
    EXPECT_NE(error.find(broken.message), std::string::npos) << error;
    // A refused start must leave the optional empty; a player built on faulty content would fail
    // here.
    EXPECT_EQ(player, std::nullopt);
}

const std::string kSkill =
    R"({"class": "SkillConfig", "id": 31, "name": "Foundations", "mod": {"type": 0}},)";

// Indices in the messages count from 0: in amounts[0][1] the first material's second level is
// negative. A ragged table is measured against its first row, so 3 and 2 columns blame row 1.
// Skills 32 and 33 require each other, so neither could ever be unlocked. Three panel entries are
// not enough by themselves: categories 0, 1, 1 are refused at the repeated entry, index 2, while
// 0, 1 is refused for its count.
INSTANTIATE_TEST_SUITE_P(
    Contents, ResearchValidationTest,
    ::testing::Values(
        BrokenContent{"NoMaterials",
                      R"({"class": "ResearchConfig", "id": 21, "name": "Wharf",
                          "buyPrice": {"currency": 1, "amount": 10}, "amounts": []},)",
                      "requiredMaterials.requirements: a research needs at least one material"},
        BrokenContent{"EmptyTable", ResearchJson(21, 10, 1.1, ""),
                      "amounts[0]: needs the amount of at least one level"},
        BrokenContent{"RaggedTable", ResearchJson(21, 10, 1.1, "1, 2, 3", "1, 2"),
                      "amounts[1]: has 2 levels where the first row has 3"},
        BrokenContent{"RowsAndMaterialsDiffer",
                      R"({"class": "ResearchConfig", "id": 21, "name": "Wharf",
                          "buyPrice": {"currency": 1, "amount": 10},
                          "requiredMaterials": {"requirements": [{"class": "ItemRequirement", "item": 2}]},
                          "amounts": [[1], [2]]},)",
                      "amounts: needs one row per material (1), found 2"},
        BrokenContent{"NegativeAmount", ResearchJson(21, 10, 1.1, "1, -2"),
                      "amounts[0][1]: must be a number of at least 0"},
        BrokenContent{"MaterialOfAnotherKind",
                      R"({"class": "ResearchConfig", "id": 21, "name": "Wharf",
                          "buyPrice": {"currency": 1, "amount": 10},
                          "requiredMaterials": {"requirements": [{"class": "PrestigeLevelRequirement", "level": 2}]},
                          "amounts": [[1]]},)",
                      "requiredMaterials.requirements[0]: must be an ItemRequirement"},
        BrokenContent{"NoCurrency",
                      R"({"class": "ResearchConfig", "id": 21, "name": "Wharf", "buyPrice": {"amount": 10},
                          "requiredMaterials": {"requirements": [{"class": "ItemRequirement", "item": 2}]},
                          "amounts": [[1]]},)",
                      "buyPrice.currency: names no currency"},
        BrokenContent{"PriceShrinks", ResearchJson(21, 10, 0.9, "1"), "priceMultiplier: must be at least 1"},
        BrokenContent{"AutoStorageWithoutBuilding", ResearchJson(21, 10, 1, "1", "", R"(, "type": 1)"),
                      "generatorConfig: an AutoStorage research must name the building it automates"},
        BrokenContent{"BuildingModifierWithoutBuilding",
                      ResearchJson(21, 10, 1, "1", "", R"(, "mod": {"type": 13, "valuePct": 10})"),
                      "mod.generator: a modifier of one building must name the building"},
        BrokenContent{"SkillRequiresAMissingSkill",
                      R"({"class": "SkillConfig", "id": 32, "name": "Crews",
                          "unlockRequirement": {"class": "SkillRequirement", "skill": 99}},)",
                      "unlockRequirement.skill"},
        BrokenContent{"SkillRequiresAnItem",
                      R"({"class": "SkillConfig", "id": 32, "name": "Crews",
                          "unlockRequirement": {"class": "SkillRequirement", "skill": 1}},)",
                      "unlockRequirement.skill"},
        BrokenContent{"SkillRequiresAnotherKind",
                      R"({"class": "SkillConfig", "id": 32, "name": "Crews",
                          "unlockRequirement": {"class": "PrestigeLevelRequirement", "level": 2}},)",
                      "unlockRequirement: must be a SkillRequirement"},
        BrokenContent{"SkillsRequireEachOther",
                      R"({"class": "SkillConfig", "id": 32, "name": "Crews",
                          "unlockRequirement": {"class": "SkillRequirement", "skill": 33}},
                         {"class": "SkillConfig", "id": 33, "name": "Timber",
                          "unlockRequirement": {"class": "SkillRequirement", "skill": 32}},)",
                      "unlockRequirement.skill: the skills required before this one lead back to it"},
        BrokenContent{"PanelMissesATree",
                      R"({"class": "SkillsConfig", "id": 34, "name": "Skills",
                          "categories": [{"category": 0}, {"category": 1}]},)",
                      "categories: the panel needs each of the three trees, found 2"},
        BrokenContent{"PanelListsATreeTwice",
                      R"({"class": "SkillsConfig", "id": 34, "name": "Skills",
                          "categories": [{"category": 0}, {"category": 1}, {"category": 1}]},)",
                      "categories[2].category: LuckyLuke is listed twice"}),
    [](const auto& test) { return std::string(test.param.what); });

}  // namespace
