/*
 * Feeds small content folders to the loader and checks the configurations or the single error that
 * comes back. The fixture registers test classes and writes JSON files into a folder of its own; a
 * result holds either the loaded content with an empty error, or no content and a message. One
 * parameterized test runs through the kinds of broken content and expects the file and the field
 * to be named. The last tests cover how the folder is chosen and whether the game's shipped
 * content holds together.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "core/config/ContentLoader.h"
#include "core/config/NameListConfig.h"
#include "core/data/Avatars.h"
#include "engine/DataFolder.h"
#include "tests/core/ConfigTestSupport.h"

namespace {

namespace fs = std::filesystem;

// A content folder of the test's own, filled file by file.
class ConfigContentTest : public ::testing::Test {
protected:
    // The classes are registered before a file is read, because a configuration names its class as
    // text and an unregistered name is an error.
    ConfigContentTest() : folder(engine::DataFolder::Path() / "content") {
        RegisterTestConfigTypes();
        fs::create_directories(folder);
    }

    void Write(const std::string& name, const std::string& text) {
        // A name may hold a subfolder, as in "2-second/inner.json", and a file stream does not
        // create folders. For a plain name this is the content folder itself, which is no error
        // when it exists.
        fs::create_directories((folder / name).parent_path());
        std::ofstream(folder / name) << text;
    }

    fs::path folder;
};

TEST_F(ConfigContentTest, ConfigurationsComeInPathOrderThenInFileOrder) {
    // Written out of order on purpose, so that the expected order can come from the paths and not
    // from the time of writing.
    Write("3-third.json", R"({"configs": [{"class": "TestItemConfig", "id": 30}]})");
    Write("1-first.json", R"({"configs": [{"class": "TestItemConfig", "id": 10},
                                           {"class": "TestQuestConfig", "id": 11}]})");
    Write("2-second/inner.json", R"({"configs": [{"class": "TestItemConfig", "id": 20}]})");
    // Not JSON, so it would stop the load if the loader did not pass it by.
    Write("notes.txt", "not content");

    const ContentLoadResult result = ContentLoader::LoadFolder(folder);

    ASSERT_EQ(result.error, "");
    std::vector<uint64_t> ids;
    for (const ScriptableConfig* config : result.master->configs) ids.push_back(config->id);
    // Path order puts "1-first.json" before "2-second/inner.json" and "3-third.json"; within the
    // first file, 10 stands before 11 as written.
    EXPECT_EQ(ids, (std::vector<uint64_t>{10, 11, 20, 30}));
    // The lookup by id and the ordered list point at the same object, not at two copies.
    EXPECT_EQ(result.master->dConfigs.at(11), result.master->configs[1]);
}

TEST_F(ConfigContentTest, AuthoredValuesReplaceTheDefaultsAndReferencesAreBound) {
    Write("items.json", R"({"configs": [
        {"class": "TestItemConfig", "id": 1, "name": "Gold", "rarity": 2},
        {"class": "TestCollectQuestConfig", "id": 2, "name": "Collect gold", "target": 50, "item": 1},
        {"class": "TestChestConfig", "id": 3, "rewards": [{"class": "TestCoinReward", "amount": 4, "item": 1}]}]})");

    const ContentLoadResult result = ContentLoader::LoadFolder(folder);

    ASSERT_EQ(result.error, "");
    auto* gold = dynamic_cast<TestItemConfig*>(result.master->dConfigs.at(1));
    auto* quest = dynamic_cast<TestCollectQuestConfig*>(result.master->dConfigs.at(2));
    auto* chest = dynamic_cast<TestChestConfig*>(result.master->dConfigs.at(3));
    // The casts give null for a wrong class, so this checks the classes before the pointers are
    // used.
    ASSERT_TRUE(gold && quest && chest);
    EXPECT_EQ(gold->name, "Gold");
    // An enumeration is written as its number: 2 becomes Epic.
    EXPECT_EQ(gold->rarity, Rarity::Epic);
    EXPECT_EQ(gold->amount, 5) << "left out: the constructor's value";
    EXPECT_EQ(quest->target, 50);
    EXPECT_EQ(quest->item.Get(), gold) << "bound without any manager installed";
    // The reward is an object nested in a list, and its reference is bound as well, to the same
    // gold object.
    EXPECT_EQ(static_cast<TestCoinReward&>(*chest->rewards.at(0)).item.Get(), gold);
}

// Files to write and the error they must cause. The bad file is relative to the content folder,
// and the message is the beginning of the text that follows the file's path.
struct BadContent {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;
    std::string badFile;
    std::string message;
};

// The base fixture is already a GoogleTest test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ConfigBadContentTest : public ConfigContentTest, public ::testing::WithParamInterface<BadContent> {};

TEST_P(ConfigBadContentTest, StartUpStopsWithOneMessageNamingTheFileAndTheField) {
    for (const auto& [name, text] : GetParam().files) Write(name, text);

    const ContentLoadResult result = ContentLoader::LoadFolder(folder);

    EXPECT_EQ(result.master, nullptr);
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // error begins with the expected text. What follows it, such as a path that differs from
    // machine to machine, is left open.
    EXPECT_EQ(result.error.rfind((folder / GetParam().badFile).string() + ": " + GetParam().message, 0), 0u)
        << result.error;
}

// A valid file, used both as the good neighbour of a bad one and twice over to repeat an id.
const std::string kItem = R"({"configs": [{"class": "TestItemConfig", "id": 7}]})";

// Positions are checked to the column: in the second line of the broken JSON the brace after the
// stray comma is character 12. For a repeated id the later file in path order is blamed, so
// b/c.json is named and a.json is mentioned as the first user. The 30000 nested brackets must be
// turned away by the depth limit of 64 instead of using up the stack.
INSTANTIATE_TEST_SUITE_P(
    Files, ConfigBadContentTest,
    ::testing::Values(
        BadContent{"not JSON",
                   {{"a.json", kItem}, {"b.json", "{\"configs\": [\n  {\"id\": 1,}\n]}"}},
                   "b.json",
                   "not valid JSON: parse error at line 2, column 12"},
        BadContent{"unknown class",
                   {{"a.json", R"({"configs": [{"class": "Nope", "id": 1}]})"}},
                   "a.json",
                   "configs[0].class: unknown class 'Nope' for a ScriptableConfig"},
        BadContent{"repeated id",
                   {{"a.json", kItem}, {"b/c.json", kItem}},
                   "b/c.json",
                   "configs[0].id: id 7 is already used by configs[0] in "},
        BadContent{"unknown field",
                   {{"a.json", R"({"configs": [{"class": "TestItemConfig", "id": 1, "amout": 3}]})"}},
                   "a.json",
                   "configs[0].amout: no such field"},
        BadContent{"wrong type",
                   {{"a.json", R"({"configs": [{"class": "TestItemConfig", "id": 1, "amount": "3"}]})"}},
                   "a.json",
                   "configs[0].amount: expected a number, found text"},
        BadContent{"missing reference",
                   {{"a.json", kItem},
                    {"b.json", R"({"configs": [{"class": "TestCollectQuestConfig", "id": 2, "item": 99}]})"}},
                   "b.json",
                   "configs[0].item: no configuration has id 99"},
        BadContent{"reference to another class",
                   {{"a.json", R"({"configs": [{"class": "TestQuestConfig", "id": 1},
                                               {"class": "TestCollectQuestConfig", "id": 2, "item": 1}]})"}},
                   "a.json",
                   "configs[1].item: id 1 is a TestQuestConfig, not a TestItemConfig"},
        BadContent{
            "reward of an unknown kind",
            {{"a.json",
              R"({"configs": [{"class": "TestChestConfig", "id": 1, "rewards": [{"class": "Nope"}]}]})"}},
            "a.json",
            "configs[0].rewards[0].class: unknown class 'Nope' for a TestReward"},
        BadContent{"missing id",
                   {{"a.json", R"({"configs": [{"class": "TestItemConfig"}]})"}},
                   "a.json",
                   "configs[0]: every configuration needs an id"},
        BadContent{"null configuration",
                   {{"a.json", R"({"configs": [null]})"}},
                   "a.json",
                   "configs[0]: expected a configuration, found null"},
        BadContent{"nested too deep",
                   {{"a.json", R"({"configs": )" + std::string(30000, '[') + std::string(30000, ']') + "}"}},
                   "a.json",
                   "refused: the text nests deeper than 64 levels"},
        BadContent{"misspelt list", {{"a.json", R"({"config": []})"}}, "a.json", "config: no such field"},
        BadContent{"not an object", {{"a.json", "[]"}}, "a.json", "expected an object, found a list"}),
    [](const auto& testCase) {
        std::string name = testCase.param.what;
        for (char& c : name) {
            // GoogleTest allows only letters, digits and underscores in these names, so "not JSON"
            // becomes "not_JSON". The cast is needed because isalnum is undefined for negative
            // values, which a plain char can have.
            if (!isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    });

TEST_F(ConfigContentTest, AMissingFolderIsReportedNotCrashedOn) {
    const ContentLoadResult result = ContentLoader::LoadFolder(folder / "absent");
    EXPECT_EQ(result.master, nullptr);
    // Searched for anywhere in the text, because the full path stands before it.
    EXPECT_NE(result.error.find("absent: the content folder does not exist"), std::string::npos);
}

TEST_F(ConfigContentTest, TheEnvironmentChoosesTheContentFolder) {
    // Here the unquoted name is a macro with the built-in path, while the quoted one below is the
    // environment variable. The first check needs the variable to be unset.
    EXPECT_EQ(ContentLoader::DefaultFolder(), fs::path(PELLORAN_CONTENT_DIR));
    setenv("PELLORAN_CONTENT_DIR", folder.c_str(), 1);
    EXPECT_EQ(ContentLoader::DefaultFolder(), folder);
    // Cleared again so that later tests in this process get the built-in folder.
    unsetenv("PELLORAN_CONTENT_DIR");
}

TEST(ShippedContentTest, TheGamesContentLoadsAndIsConsistent) {
    const ContentLoadResult result = ContentLoader::LoadFolder(PELLORAN_CONTENT_DIR);
    ASSERT_EQ(result.error, "");

    int defaultAvatars = 0;
    for (ScriptableConfig* config : result.master->configs) {
        if (auto* names = dynamic_cast<NameListConfig*>(config)) {
            NameListConfig generated;
            // Rebuilds the list from the same input and compares, so a stored list that was not
            // generated again after its input changed is caught.
            generated.input = names->input;
            generated.Generate();
            EXPECT_EQ(names->names, generated.names) << names->name << ": names are the lines of its input";
        }
        // The cast gives null for configurations of other classes, and the condition after the
        // semicolon then skips them.
        if (auto* avatar = dynamic_cast<AvatarConfig*>(config); avatar && avatar->isDefault) ++defaultAvatars;
    }
    EXPECT_GE(defaultAvatars, 1) << "one avatar must be the default";
}

}  // namespace
