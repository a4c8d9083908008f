/*
 * Writes a small JSON content file, loads it through ContentLoader and checks how rewards and
 * requirements come out. Good content has to yield objects of the kinds named by "class", with
 * their references bound to the loaded configurations. Bad content has to yield no master
 * configuration and an error that starts with the file and the path of the field. The last test
 * loads the shipped content instead and looks at the items a new player gets.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/config/ContentLoader.h"
#include "core/config/ContentTypes.h"
#include "core/config/GameConfig.h"
#include "core/config/KindRegistry.h"
#include "core/rewards/ItemRequirement.h"
#include "core/rewards/ItemReward.h"
#include "core/rewards/RequirementsList.h"
#include "core/rewards/RewardList.h"
#include "core/rewards/ShipReward.h"
#include "core/rewards/StateRequirements.h"
#include "engine/DataFolder.h"

namespace {

namespace fs = std::filesystem;

// A configuration that pays out and asks for things, as an expedition or a mini-game does.
class TestVoyageConfig : public ScriptableConfig {
public:
    RewardList rewards;
    RequirementsList requirements;

    void DescribeFields(FieldVisitor& fields) override {
        // The base class describes its own fields first; a key that no class describes is refused
        // as "no such field".
        ScriptableConfig::DescribeFields(fields);
        // RewardList has a member called "rewards" of its own, so the JSON nests the name twice
        // and errors read rewards.rewards[0]. The requirements are nested the same way.
        fields("rewards", rewards);
        fields("requirements", requirements);
    }
};

// A content folder of the test's own holding one file.
class RewardContentTest : public ::testing::Test {
protected:
    RewardContentTest() : folder(engine::DataFolder::Path() / "content") {
        RegisterContentTypes();
        // The kinds have to be registered before Load, because the loader finds the class to
        // create by this name.
        KindRegistry<ScriptableConfig>::Register<TestVoyageConfig>("TestVoyageConfig");
        fs::create_directories(folder);
    }

    ContentLoadResult Load(const std::string& configs) {
        // The shared text ends in a comma, so configs needs at least one object. The temporary
        // stream closes at the end of the statement, before the folder is read, and a second call
        // would replace the file.
        std::ofstream(folder / "voyage.json") << R"({"configs": [)" + kShared + configs + "]}";
        return ContentLoader::LoadFolder(folder);
    }

    // Six configurations, at indices 0 to 5, for the tests to refer to. A test's own configuration
    // is therefore configs[6], as the expected errors spell out; adding an entry here shifts that
    // index.
    static inline const std::string kShared = R"(
        {"class": "ItemConfig", "id": 1, "name": "Coins"},
        {"class": "ItemConfig", "id": 2, "name": "Planks"},
        {"class": "ResearchConfig", "id": 3, "name": "Docks", "buyPrice": {"currency": 1, "amount": 10},
         "requiredMaterials": {"requirements": [{"class": "ItemRequirement", "item": 2}]}, "amounts": [[1]]},
        {"class": "ShipConfig", "id": 4, "name": "Raft"},
        {"class": "GeneratorConfig", "id": 5, "name": "Hut"},
        {"class": "SkillConfig", "id": 6, "name": "Sailing"},)";

    fs::path folder;
};

TEST_F(RewardContentTest, RewardsAndRequirementsOfEveryKindLoadFromTheirKindNames) {
    const ContentLoadResult result = Load(R"(
        {"class": "TestVoyageConfig", "id": 10,
         "rewards": {"rewards": [
             {"class": "ItemReward", "item": 2, "amountType": 3, "amount": 10, "multiplier": 2, "researchConfig": 3},
             {"class": "ShipReward", "config": 4}]},
         "requirements": {"requirements": [
             {"class": "GeneratorRequirement", "config": 5, "isBought": true, "level": 10},
             {"class": "ItemRequirement", "item": 1, "amount": 500},
             {"class": "PrestigeLevelRequirement", "level": 2},
             {"class": "ResearchRequirement", "research": 3},
             {"class": "SkillRequirement", "skill": 6},
             {"class": "TutorialStepRequirement", "type": 8},
             {"class": "WindowRequirement", "requiredWindow": 3, "requireOpen": true}]}})");

    // Checked first, because a failed load leaves master null and the lines below dereference it.
    ASSERT_EQ(result.error, "");
    auto& voyage = dynamic_cast<TestVoyageConfig&>(*result.master->dConfigs.at(10));
    ASSERT_EQ(voyage.rewards.rewards.size(), 2u);
    auto& planks = dynamic_cast<ItemReward&>(*voyage.rewards.rewards[0]);
    // The numbers of the amount rules belong to the class: 3 scales an ItemReward by research
    // level, while an ItemRequirement uses 1 for it.
    EXPECT_EQ(planks.amountType, ItemReward::AmountType::ScaledByResearchLevel);
    // Compares pointers, so the reward has to refer to the very object in the master configuration
    // and not to a copy.
    EXPECT_EQ(planks.Item(), result.master->dConfigs.at(2)) << "references are bound while loading";
    EXPECT_EQ(planks.researchConfig.Get(), result.master->dConfigs.at(3));
    EXPECT_EQ(planks.minValue, 100) << "left out: the default";
    EXPECT_EQ(dynamic_cast<ShipReward&>(*voyage.rewards.rewards[1]).config.Get(),
              result.master->dConfigs.at(4));

    const auto& asked = voyage.requirements.requirements;
    ASSERT_EQ(asked.size(), 7u);
    // The requirements keep the order of the file, which the indices rely on. A cast to the wrong
    // kind throws and fails the test.
    EXPECT_EQ(dynamic_cast<GeneratorRequirement&>(*asked[0]).level, 10);
    EXPECT_EQ(dynamic_cast<ItemRequirement&>(*asked[1]).amount, 500);
    EXPECT_EQ(dynamic_cast<PrestigeLevelRequirement&>(*asked[2]).level, 2);
    EXPECT_EQ(dynamic_cast<ResearchRequirement&>(*asked[3]).research.id, 3u);
    EXPECT_EQ(dynamic_cast<SkillRequirement&>(*asked[4]).skill.id, 6u);
    EXPECT_EQ(dynamic_cast<TutorialStepRequirement&>(*asked[5]).type, TutorialManager::Type::BuyResearch);
    EXPECT_EQ(dynamic_cast<WindowRequirement&>(*asked[6]).requiredWindow, WindowID::Expeditions);
}

struct BadKind {
    const char* what;
    std::string configs;
    std::string message;
};

class RewardBadContentTest : public RewardContentTest, public ::testing::WithParamInterface<BadKind> {};

TEST_P(RewardBadContentTest, StopsStartUpNamingTheFileAndTheField) {
    const ContentLoadResult result = Load(GetParam().configs);

    EXPECT_EQ(result.master, nullptr);
    const std::string expected = (folder / "voyage.json").string() + ": " + GetParam().message;
    // Searching backwards from position 0 can match only at the start, so this is a "starts with"
    // check that lets the error go on after the expected text.
    EXPECT_EQ(result.error.rfind(expected, 0), 0u) << result.error;
}

// The misspelt names are deliberate. SkillRequirement is a known kind, but of Requirement, so
// names are looked up per base class. In ShipThatIsAnItem id 1 exists and the class is what's
// wrong. In MisspeltRequirement the first entry is valid, so the error has to point at index 1.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RewardBadContentTest,
    ::testing::Values(
        BadKind{"MisspeltReward",
                R"({"class": "GameConfig", "id": 10, "startingItems": [{"class": "ItemRewrd", "item": 1}]})",
                "configs[6].startingItems[0].class: unknown class 'ItemRewrd' for a Reward"},
        BadKind{
            "RequirementWhereARewardBelongs",
            R"({"class": "TestVoyageConfig", "id": 10, "rewards": {"rewards": [{"class": "SkillRequirement"}]}})",
            "configs[6].rewards.rewards[0].class: unknown class 'SkillRequirement' for a Reward"},
        BadKind{"MisspeltRequirement",
                R"({"class": "TestVoyageConfig", "id": 10,
                    "requirements": {"requirements": [{"class": "ItemRequirement"}, {"class": "Prestige"}]}})",
                "configs[6].requirements.requirements[1].class: unknown class 'Prestige' for a Requirement"},
        BadKind{
            "ShipThatIsAnItem",
            R"({"class": "TestVoyageConfig", "id": 10, "rewards": {"rewards": [{"class": "ShipReward", "config": 1}]}})",
            "configs[6].rewards.rewards[0].config: id 1 is a ItemConfig, not a ShipConfig"},
        BadKind{
            "UnknownRewardField",
            R"({"class": "GameConfig", "id": 10, "startingItems": [{"class": "ItemReward", "amout": 5}]})",
            "configs[6].startingItems[0].amout: no such field"}),
    [](const auto& testCase) { return std::string(testCase.param.what); });

TEST_F(RewardContentTest, TheShippedGameStartsPlayersWithSomeSoftCurrency) {
    const ContentLoadResult result = ContentLoader::LoadFolder(ContentLoader::DefaultFolder());

    ASSERT_EQ(result.error, "");
    const GameConfig* game = nullptr;
    for (ScriptableConfig* config : result.master->configs) {
        // Keeps the first game configuration found and passes over later ones.
        if (!game) game = dynamic_cast<GameConfig*>(config);
    }
    ASSERT_NE(game, nullptr);
    ASSERT_FALSE(game->startingItems.empty());
    const auto* coins = dynamic_cast<const ItemReward*>(game->startingItems.front().get());
    ASSERT_NE(coins, nullptr);
    // Only the first starting item is examined, so the soft currency has to stay at the front of
    // the list.
    EXPECT_EQ(coins->item.id, game->softCurrency.id);
    EXPECT_GT(coins->amount, 0);
}

}  // namespace
