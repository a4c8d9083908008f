/*
 * Overwrites configurations of the shipped content with JSON text and checks what the running game
 * sees afterwards. The first tests call Overwrite directly on one configuration: a refused value
 * has to leave its JSON text unchanged and log a warning, an accepted one has to show through the
 * player's data too. The last test goes the long way, from a file through RemoteConfig and
 * FetchDataAsync to the player's storage level.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "core/App.h"
#include "core/config/ConfigManager.h"
#include "economy/balance/BalanceConfig.h"
#include "economy/generators/GeneratorsManager.h"
#include "engine/DataFolder.h"
#include "engine/remote/RemoteConfig.h"
#include "tests/support/ShippedContentTest.h"

namespace {

// These ids lie above 2^53, where a double can no longer hold every integer, so the tests write
// them into JSON as whole digits with std::to_string.
constexpr uint64_t kCoins = 638400000000002001;
constexpr uint64_t kGems = 638400000000002002;
constexpr uint64_t kGame = 638400000000002100;
constexpr uint64_t kFishingHut = 638400000000003001;
constexpr uint64_t kBalance = 638400000000005001;
constexpr uint64_t kOfflineStorage = 638400000000006001;

// Remote values on the shipped content, applied as the fetch result applies them.
class RemoteValuesTest : public ShippedContentTest {
protected:
    MasterConfig& Content() { return *App::Configs->masterConfig; }
    ScriptableConfig& Config(uint64_t id) { return *Content().dConfigs.at(id); }
};

struct RefusedValue {
    const char* what;
    uint64_t config;
    std::string value;
    // The configuration and the field the warning names.
    std::string warning;
};

class RefusedRemoteValueTest : public RemoteValuesTest, public ::testing::WithParamInterface<RefusedValue> {};

TEST_P(RefusedRemoteValueTest, LeavesTheConfigurationExactlyAsItWasAndNamesTheField) {
    const RefusedValue& refused = GetParam();
    ScriptableConfig& config = Config(refused.config);
    const std::string before = config.JsonText();

    EXPECT_FALSE(config.Overwrite(refused.value, &Content())) << refused.what;

    EXPECT_EQ(config.JsonText(), before) << refused.what;
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "[Config] Can't overwrite " + refused.warning))
        << refused.what;
    EXPECT_FALSE(logs.Contains("overwritten completed")) << refused.what;
}

// The balance's building records with the first one's field replaced by the given JSON text.
std::string BalanceWithFirstBuilding(const std::string& field, const std::string& value) {
    std::string generators;
    for (const auto& record : App::Configs->Get<BalanceConfig>()->generators) {
        const bool first = generators.empty();
        // Ids come from the current records, so that the one replaced field is the sole reason for
        // a refusal. With field "id" and value "5" the first record begins {"id": 5. With
        // "productionTime" the first record holds that key twice, 1 and then the given value, and
        // the refusal expected below relies on the later one counting.
        generators += (first ? "" : ", ") + std::string("{\"id\": ") +
                      (first && field == "id" ? value : std::to_string(record.id)) +
                      ", \"productionTime\": 1, \"upgradePriceMultiplier\": 1.1" +
                      (first && field != "id" ? ", \"" + field + "\": " + value : "") + "}";
    }
    return R"({"generators": [)" + generators + "]}";
}

// Cases are named by index because their descriptions contain spaces, which a test name can't.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedRemoteValueTest,
    ::testing::Values(
        RefusedValue{"the coin item's id", kCoins, R"({"id": 5, "level": 2})", "Item coins: id: "},
        RefusedValue{"the currency the wallet is kept under", kGame,
                     R"({"softCurrency": )" + std::to_string(kGems) + "}", "Game: softCurrency: "},
        RefusedValue{"an empty list of storage stages", kOfflineStorage, R"({"stages": []})",
                     "Offline storage: stages"},
        RefusedValue{"a balance without buildings", kBalance, R"({"generators": []})",
                     "Balance: generators[0].id: "},
        RefusedValue{"a balance without level thresholds", kBalance, R"({"generatorThresholds": []})",
                     "Balance: generatorThresholds: at least two thresholds are needed"},
        RefusedValue{"a reference to no configuration", kFishingHut, R"({"producedItem": 12345})",
                     "Generator fishing hut: producedItem: no configuration has id 12345"},
        RefusedValue{"a reference to a configuration of another class", kFishingHut,
                     R"({"producedItem": )" + std::to_string(kBalance) + "}",
                     "Generator fishing hut: producedItem: id "}),
    [](const auto& param) { return "Case" + std::to_string(param.index); });

TEST_F(RemoteValuesTest, ABuildingRecordPointedAtAnotherBuildingIsRefused) {
    ScriptableConfig& balance = Config(kBalance);
    const std::string before = balance.JsonText();

    EXPECT_FALSE(balance.Overwrite(BalanceWithFirstBuilding("id", "5"), &Content()));
    EXPECT_FALSE(balance.Overwrite(BalanceWithFirstBuilding("productionTime", "0"), &Content()));

    // One comparison covers both refusals: had either value been applied, even in part, the text
    // would differ.
    EXPECT_EQ(balance.JsonText(), before);
    EXPECT_TRUE(logs.Contains("[Config] Can't overwrite Balance: generators[0].id: "));
    EXPECT_TRUE(logs.Contains("[Config] Can't overwrite Balance: generators[0].productionTime: "));
}

TEST_F(RemoteValuesTest, AValueThatKeepsTheIdentityAndTheRulesIsApplied) {
    ScriptableConfig& balance = Config(kBalance);

    EXPECT_TRUE(balance.Overwrite(BalanceWithFirstBuilding("productionPerCycle", "1000"), &Content()));
    // A value may name an id as long as it is the configuration's own.
    EXPECT_TRUE(Config(kCoins).Overwrite(R"({"id": )" + std::to_string(kCoins) + "}", &Content()));

    EXPECT_DOUBLE_EQ(App::Configs->Get<BalanceConfig>()->Generator(kFishingHut)->productionPerCycle, 1000);
    // Read through the player's building data, which would still show the old number if it held a
    // copy of the record.
    EXPECT_DOUBLE_EQ(App::Player->generators.GetData(kFishingHut)->Balance()->productionPerCycle, 1000);
}

TEST_F(RemoteValuesTest, AfterAnUpdateThePlayersValuesAreKeptWithinTheNewRanges) {
    player->Initialize();
    player->offlineIncome.level = 6;
    nlohmann::json storage = nlohmann::json::parse(Config(kOfflineStorage).JsonText());
    // Keeps stage 0 alone, which puts level 6 out of range after the update. The shipped list
    // needs at least one stage for begin() + 1 to be valid.
    storage["stages"].erase(storage["stages"].begin() + 1, storage["stages"].end());
    const auto path = engine::DataFolder::Path() / "remote.json";
    // The member's value is the configuration's JSON as a string, so it is serialised twice. The
    // temporary stream is destroyed at the end of this statement, which writes the file out before
    // the fetch reads it.
    std::ofstream(path) << nlohmann::json{{"_" + std::to_string(kOfflineStorage), storage.dump()}}.dump();
    Content().SetRemoteConfig(
        std::make_unique<engine::RemoteConfig>(engine::RemoteConfigSettings{path.string()}));

    Content().FetchDataAsync();
    // Alternates steps and sleeps until the log reports the update. The 5000 rounds bound the
    // wait, so a fetch that doesn't finish ends in the failed assertion below and not in a hang.
    for (int i = 0; i < 5000 && !logs.Contains("Configs updated"); ++i) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ASSERT_TRUE(logs.Contains("Offline storage overwritten completed"));
    EXPECT_EQ(player->offlineIncome.level, 0);
    EXPECT_TRUE(
        logs.Contains(engine::log::Level::Warning, "[Offline Income] Storage level 6 is not a stage"));
}

}  // namespace
