/*
 * Checks that loading content stops with a precise message when a balance breaks a rule. Content
 * builds a small JSON document from interchangeable pieces, the fixture's Load writes it to a file
 * and runs ContentLoader over the folder, and the result carries either a master or an error. One
 * test loads a valid balance; the parameterized one swaps in a broken piece at a time and compares
 * the whole error text, so the other pieces must stay valid.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/config/ContentLoader.h"
#include "engine/DataFolder.h"

namespace {

namespace fs = std::filesystem;

// Two buildings, a currency and a balance that gives each building a record; each case breaks one rule of
// it. `more` adds members to the balance.
std::string Content(const std::string& generators, const std::string& thresholds, const std::string& prestige,
                    const std::string& more = "") {
    // The balance stands third, which is why its errors begin with configs[2]. The item comes
    // after the balance that may refer to it, so a reference to a later entry has to work too.
    return R"({"configs": [
        {"class": "GeneratorConfig", "id": 11, "name": "Hut"},
        {"class": "GeneratorConfig", "id": 12, "name": "Mill"},
        {"class": "BalanceConfig", "id": 20, "name": "Island balance",
         "generators": )" +
           generators + R"(, "generatorThresholds": )" + thresholds + R"(, "prestige": {"thresholds": )" +
           prestige + "}" + more + R"(},
        {"class": "ItemConfig", "id": 30, "name": "Gems"}]})";
}

// One record for each of the two buildings, so that cases breaking another part still pass the
// checks on generators.
const std::string kGenerators =
    R"([{"id": 11, "productionPerCycle": 1, "productionTime": 1, "upgradePriceMultiplier": 1.1},
        {"id": 12, "productionPerCycle": 8, "productionTime": 3, "upgradePriceMultiplier": 1.1}])";
// The levels ascend and there are two entries, as the rules ask. The limit of 95 % concerns the
// entries of type 0 only: the type 1 entry holds 100 here and must load.
const std::string kThresholds =
    R"([{"type": 1, "level": 10, "multiplier": 100}, {"type": 0, "level": 25, "multiplier": 50}])";
const std::string kPrestige = "[1000, 5000]";

class BalanceValidationTest : public ::testing::Test {
protected:
    // create_directories does nothing for a folder that already exists, so the fixture can be
    // built again for each test.
    BalanceValidationTest() : folder(engine::DataFolder::Path() / "content") {
        fs::create_directories(folder);
    }

    ContentLoadResult Load(const std::string& text) {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before LoadFolder reads it. Opening it also discards any earlier text under
        // that name.
        std::ofstream(folder / "balance.json") << text;
        return ContentLoader::LoadFolder(folder);
    }

    fs::path folder;
};

TEST_F(BalanceValidationTest, ABalanceThatKeepsTheRulesLoads) {
    // Item 30 exists and is accepted as a currency. No configuration has the id 0, yet it passes
    // as well, so 0 stands for no currency.
    const ContentLoadResult result = Load(Content(kGenerators, kThresholds, kPrestige,
                                                  R"(, "expeditions": {"resetCurrency": 30},
                                                     "npcIdea": {"rewardCurrency": 0})"));

    EXPECT_NE(result.master, nullptr);
    EXPECT_EQ(result.error, "");
}

// One broken rule. The description in what also becomes the test's name, and message holds the
// expected error from the field's path on; the test puts the file and the position of the balance
// in front.
struct BrokenBalance {
    const char* what;
    std::string generators;
    std::string thresholds;
    std::string prestige;
    std::string message;
    // Kept last and defaulted, so that cases which add no members can leave it out of their
    // braces.
    std::string more = "";
};

class BrokenBalanceTest : public BalanceValidationTest,
                          public ::testing::WithParamInterface<BrokenBalance> {};

TEST_P(BrokenBalanceTest, StartUpStopsNamingTheConfigurationAndTheField) {
    const BrokenBalance& broken = GetParam();

    const ContentLoadResult result =
        Load(Content(broken.generators, broken.thresholds, broken.prestige, broken.more));

    EXPECT_EQ(result.master, nullptr);
    // For two records with the id 11 the text after the file path reads
    // "configs[2].generators[1].id: building 11 already has a balance record". Because the
    // comparison is exact, rewording a message in the loader means changing it here as well.
    EXPECT_EQ(result.error, (folder / "balance.json").string() + ": configs[2]." + broken.message);
}

// Indices in the expected paths count from 0, and a missing record is reported on the list because
// no single entry is to blame. The two currency cases differ on purpose: 12 exists but is a
// building, while 99 exists nowhere, so both the class and the presence of the id are checked.
INSTANTIATE_TEST_SUITE_P(
    Rules, BrokenBalanceTest,
    ::testing::Values(
        BrokenBalance{"a building without a record",
                      R"([{"id": 11, "productionTime": 1, "upgradePriceMultiplier": 1.1}])", kThresholds,
                      kPrestige, "generators: building 12 (Mill) has no balance record"},
        BrokenBalance{"two records for one building",
                      R"([{"id": 11, "productionTime": 1, "upgradePriceMultiplier": 1.1},
                          {"id": 11, "productionTime": 1, "upgradePriceMultiplier": 1.1}])",
                      kThresholds, kPrestige, "generators[1].id: building 11 already has a balance record"},
        BrokenBalance{"a zero cycle time",
                      R"([{"id": 11, "productionTime": 1, "upgradePriceMultiplier": 1.1},
                          {"id": 12, "productionTime": 0, "upgradePriceMultiplier": 1.1}])",
                      kThresholds, kPrestige,
                      "generators[1].productionTime: the cycle time must be above 0, found 0"},
        BrokenBalance{"a negative cycle time",
                      R"([{"id": 11, "productionTime": -2, "upgradePriceMultiplier": 1.1},
                          {"id": 12, "productionTime": 1, "upgradePriceMultiplier": 1.1}])",
                      kThresholds, kPrestige,
                      "generators[0].productionTime: the cycle time must be above 0, found -2"},
        BrokenBalance{"upgrades that get cheaper",
                      R"([{"id": 11, "productionTime": 1, "upgradePriceMultiplier": 0.9},
                          {"id": 12, "productionTime": 1, "upgradePriceMultiplier": 1.1}])",
                      kThresholds, kPrestige,
                      "generators[0].upgradePriceMultiplier: upgrades can't get cheaper, found 0.9"},
        BrokenBalance{
            "a negative price",
            R"([{"id": 11, "productionTime": 1, "upgradePriceMultiplier": 1.1, "buyPriceAmount": -5},
                          {"id": 12, "productionTime": 1, "upgradePriceMultiplier": 1.1}])",
            kThresholds, kPrestige, "generators[0].buyPriceAmount: must be 0 or more, found -5"},
        BrokenBalance{"one threshold", kGenerators, R"([{"type": 1, "level": 10, "multiplier": 100}])",
                      kPrestige, "generatorThresholds: at least two thresholds are needed, found 1"},
        BrokenBalance{
            "thresholds out of order", kGenerators,
            R"([{"type": 1, "level": 25, "multiplier": 100}, {"type": 0, "level": 10, "multiplier": 50}])",
            kPrestige,
            "generatorThresholds[1].level: level 10 comes after level 25; the list must be ascending"},
        BrokenBalance{
            "a threshold below level 1", kGenerators,
            R"([{"type": 1, "level": 0, "multiplier": 100}, {"type": 0, "level": 10, "multiplier": 50}])",
            kPrestige, "generatorThresholds[0].level: levels start at 1, found 0"},
        BrokenBalance{
            "a cycle cut beyond the bound", kGenerators,
            R"([{"type": 1, "level": 10, "multiplier": 100}, {"type": 0, "level": 25, "multiplier": 100}])",
            kPrestige, "generatorThresholds[1].multiplier: a cycle can be cut by 0 to 95 %, found 100"},
        BrokenBalance{"no prestige thresholds", kGenerators, kThresholds, "[]",
                      "prestige.thresholds: every island needs the points of its prestige, found none"},
        BrokenBalance{"a reset paid in a building", kGenerators, kThresholds, kPrestige,
                      "expeditions.resetCurrency: 12 is not the id of an item",
                      R"(, "expeditions": {"resetCurrency": 12})"},
        BrokenBalance{"an idea paid in nothing the content has", kGenerators, kThresholds, kPrestige,
                      "npcIdea.rewardCurrency: 99 is not the id of an item",
                      R"(, "npcIdea": {"rewardCurrency": 99})"}),
    [](const auto& testCase) {
        // GoogleTest allows only letters, digits and underscores in these names, so "one
        // threshold" becomes "one_threshold". Descriptions must still differ after the
        // replacement, as duplicate names are rejected.
        std::string name = testCase.param.what;
        for (char& c : name) {
            // The cast matters because isalnum is undefined for negative values, which a plain
            // char can hold.
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    });

}  // namespace
