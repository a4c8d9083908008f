/*
 * Checks lookup by class and id through a ConfigManager, and what a fetched remote document does
 * to the authored values. The fixtures add objects to a MasterConfig, keep plain pointers to them
 * and pass the master to Install, so the assertions look at the same objects the manager works on.
 * The remote source has to be set before Install takes the master away. After that the remote
 * tests step frames until the log tells that the fetch ended, then compare amounts and log lines.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/DataFolder.h"
#include "engine/remote/RemoteConfig.h"
#include "tests/core/ConfigTestSupport.h"
#include "tests/support/LocalHttpServer.h"

namespace {

// Two items and three kinds of quest, mixed in the master list.
class ConfigLookupTest : public ConfigManagerTest {
protected:
    ConfigLookupTest() {
        auto master = std::make_unique<MasterConfig>();
        gold = &AddConfig<TestItemConfig>(*master, 1, "Gold");
        collect = &AddConfig<TestCollectQuestConfig>(*master, 2, "Collect");
        build = &AddConfig<TestBuildQuestConfig>(*master, 3, "Build");
        plain = &AddConfig<TestQuestConfig>(*master, 4, "Plain");
        gems = &AddConfig<TestItemConfig>(*master, 5, "Gems");
        Install(std::move(master));
    }

    // Borrowed from the master list. Moving the master's unique_ptr leaves the objects where they
    // are, so the pointers stay good after Install.
    TestItemConfig* gold;
    TestCollectQuestConfig* collect;
    TestBuildQuestConfig* build;
    TestQuestConfig* plain;
    TestItemConfig* gems;
};

TEST_F(ConfigLookupTest, GetFindsTheFirstObjectOfTheClassOrDerivedFromIt) {
    EXPECT_EQ(manager->Get<TestItemConfig>(), gold);
    // collect comes first among the quests in the list, although plain is the one whose class is
    // exactly TestQuestConfig.
    EXPECT_EQ(manager->Get<TestQuestConfig>(), collect);
    EXPECT_EQ(manager->Get<TestBuildQuestConfig>(), build);
    EXPECT_EQ(ConfigManager::GetStatic<TestItemConfig>(), gold);
}

TEST_F(ConfigLookupTest, GetByIdOfAnotherClassOrAMissingIdFindsNothing) {
    EXPECT_EQ(manager->Get<TestQuestConfig>(2), collect);
    EXPECT_EQ(manager->Get<TestItemConfig>(5), gems);
    EXPECT_EQ(manager->Get<TestItemConfig>(2), nullptr);
    EXPECT_EQ(manager->Get<TestBuildQuestConfig>(2), nullptr);
    EXPECT_EQ(manager->Get<TestItemConfig>(999), nullptr);
    EXPECT_FALSE(logs.Contains(engine::log::Level::Warning, "")) << "a missing id is not an error";
}

TEST_F(ConfigLookupTest, GetAllReturnsDerivedClassesInMasterListOrder) {
    EXPECT_EQ(manager->GetAll<TestQuestConfig>(), (std::vector<TestQuestConfig*>{collect, build, plain}));
    EXPECT_EQ(manager->GetAll<TestItemConfig>(), (std::vector<TestItemConfig*>{gold, gems}));
    EXPECT_TRUE(manager->GetAll<TestChestConfig>().empty());
}

TEST_F(ConfigLookupTest, AReferenceFindsItsConfigurationThroughTheManager) {
    ConfigRef<TestItemConfig> reference(5);
    EXPECT_EQ(reference.Get(), gems);
    // The id is looked up again on Get, so changing it redirects the reference.
    reference.id = 1;
    EXPECT_EQ(reference.Get(), gold);
    reference.id = 2;
    EXPECT_EQ(reference.Get(), nullptr) << "id 2 is a quest";
}

// A master configuration whose remote values come from a file; the fetch starts when the manager wakes.
class RemoteOverwriteTest : public ConfigManagerTest {
protected:
    RemoteOverwriteTest() {
        master = std::make_unique<MasterConfig>();
        gold = &AddConfig<TestItemConfig>(*master, 1001, "Gold");
        gems = &AddConfig<TestItemConfig>(*master, 1005, "Gems");
        // Both amounts differ from the class default of 5, so a value left alone can be told from
        // one reset.
        gold->amount = 10;
        gems->amount = 20;
    }

    void FetchFrom(const std::string& document) {
        const auto path = engine::DataFolder::Path() / "remote.json";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the fetch can read it.
        std::ofstream(path) << document;
        master->SetRemoteConfig(
            std::make_unique<engine::RemoteConfig>(engine::RemoteConfigSettings{path.string()}));
        Install(std::move(master));
        StepUntilFetchCompletes();
    }

    std::unique_ptr<MasterConfig> master;
    TestItemConfig* gold;
    TestItemConfig* gems;
};

// Nested(3) gives [[[]]]; a depth of 50000 makes a text of 100000 characters.
std::string Nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

struct RefusedRemoteCase {
    // Doubles as the suffix of the gtest name, which allows only letters, digits and underscores.
    const char* name;
    std::string document;
    std::string reason;
};

// gtest picks this up in place of its byte dump of the object, and the huge documents stay out of
// the output.
void PrintTo(const RefusedRemoteCase& test, std::ostream* out) {
    *out << test.name;
}

class RefusedRemoteTest : public RemoteOverwriteTest,
                          public ::testing::WithParamInterface<RefusedRemoteCase> {};

TEST_P(RefusedRemoteTest, LeavesTheAuthoredValuesWithOneWarningSayingWhy) {
    LocalHttpServer server;
    server.RespondToGet("/remote", {200, GetParam().document});
    master->SetRemoteConfig(std::make_unique<engine::RemoteConfig>(
        engine::RemoteConfigSettings{.source = server.Url("/remote"), .timeoutSeconds = 5}));
    Install(std::move(master));
    StepUntilFetchCompletes();

    EXPECT_EQ(gold->amount, 10);
    EXPECT_EQ(gems->amount, 20);
    int warnings = 0;
    for (const auto& line : logs.Lines()) warnings += line.level == engine::log::Level::Warning;
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, GetParam().reason));
}

// The first document puts a valid change to 1005 ahead of the deep value, and gems must still keep
// 20: the whole document is refused before a value is applied. In the second the document itself
// is shallow and the depth sits inside a text that holds JSON, so the refusal names Gold alone.
INSTANTIATE_TEST_SUITE_P(
    Documents, RefusedRemoteTest,
    ::testing::Values(
        RefusedRemoteCase{"DocumentNestedTooDeep",
                          "{\"1005\": {\"amount\": 1}, \"1001\": " + Nested(50000) + "}",
                          "the remote configuration is refused: the text nests deeper than"},
        RefusedRemoteCase{"ValueTextNestedTooDeep", "{\"1001\": \"{\\\"amount\\\": " + Nested(50000) + "}\"}",
                          "[Config] Can't overwrite Gold: refused: the text nests deeper than"},
        RefusedRemoteCase{"NotAnObject", "[1, 2]", "the remote configuration is not a JSON object"}),
    [](const auto& test) { return std::string(test.param.name); });

class RemoteKeyTest : public RemoteOverwriteTest, public ::testing::WithParamInterface<const char*> {};

// The last key makes {"_1_0_0_1_": {"amount": 99}}, which has to reach id 1001 and leave 1005
// alone.
TEST_P(RemoteKeyTest, UnderscoresInAKeyAreIgnored) {
    FetchFrom(std::string(R"({")") + GetParam() + R"(": {"amount": 99}})");
    EXPECT_EQ(gold->amount, 99);
    EXPECT_EQ(gems->amount, 20);
}

INSTANTIATE_TEST_SUITE_P(Keys, RemoteKeyTest, ::testing::Values("1001", "_1001", "10_01", "_1_0_0_1_"));

// Keys are ids, not names: even with its underscores gone, gold does not select the item called
// Gold.
TEST_F(RemoteOverwriteTest, AKeyOfLettersIsWarnedAboutWithoutItsUnderscores) {
    FetchFrom(R"({"_go_ld": {"amount": 1}, "1005": {"amount": 7}})");
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "Can't parse remote config key: gold"));
    EXPECT_EQ(gems->amount, 7) << "the keys after it are still applied";
    EXPECT_EQ(gold->amount, 10);
}

// A value may be an object or a text holding JSON. Here 1001 fails on its type, 999 matches no
// configuration and 1005 is empty, yet _1005, a separate key for the same id, still sets gems to
// 8.
TEST_F(RemoteOverwriteTest, BadOrEmptyValuesAndUnknownIdsAreSkippedAndTheLoopGoesOn) {
    FetchFrom(
        R"({"1001": "{\"amount\": \"many\"}", "999": {"amount": 1}, "1005": "", "_1005": "{\"amount\": 8}"})");
    EXPECT_EQ(gold->amount, 10);
    EXPECT_EQ(gems->amount, 8);
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "[Config] Can't overwrite Gold: amount: "));
}

TEST_F(RemoteOverwriteTest, ASuccessfulFetchLogsEachStageInOrder) {
    FetchFrom(R"({"1001": {"amount": 5}})");
    std::vector<std::string> info;
    for (const auto& line : logs.Lines()) {
        if (line.level == engine::log::Level::Info) info.push_back(line.text);
    }
    ASSERT_EQ(info.size(), 5u);
    EXPECT_EQ(info[0], "Fetch completed successfully!");
    EXPECT_EQ(info[1], "Updating local configs...");
    EXPECT_EQ(info[2], "<color=green>Gold overwritten completed</color>");
    EXPECT_EQ(info[3], "Configs updated...");
    // Only the start is compared, as the rest holds a time.
    EXPECT_EQ(info[4].rfind("Remote data loaded and ready (last fetch time ", 0), 0u) << info[4];
}

TEST_F(ConfigManagerTest, AFailedFetchKeepsTheAuthoredValues) {
    auto master = std::make_unique<MasterConfig>();
    TestItemConfig& gold = AddConfig<TestItemConfig>(*master, 1001, "Gold");
    master->SetRemoteConfig(
        std::make_unique<engine::RemoteConfig>(engine::RemoteConfigSettings{"/nonexistent/remote.json"}));
    Install(std::move(master));
    StepUntilFetchCompletes();
    EXPECT_EQ(gold.amount, 5);
    EXPECT_TRUE(logs.Contains("Fetch encountered an error."));
    EXPECT_TRUE(logs.Contains("Fetch failed for unknown reason"));
    EXPECT_FALSE(logs.Contains("Updating local configs..."));
}

}  // namespace
