/*
 * Checks that each listed kind of fish caught raises every building's production by a configured
 * percentage, that the collection page states the same bonus, and that the record outlives a
 * prestige and a trip through the save file. The tests record catches on the global player's
 * collection and read the effect at the modifier factor, so the path from a catch to the economy
 * is covered end to end. The save tests turn that player into JSON text, swap in a collection
 * written by hand and read the text back as a separate player. Damaged values must load as a
 * usable collection, while values of the wrong type must fail the load.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "activities/minigames/FishCollectionPage.h"
#include "activities/minigames/FishingConfig.h"
#include "core/App.h"
#include "core/Events.h"
#include "core/SaveManager.h"
#include "core/config/ConfigManager.h"
#include "economy/PlayerEconomy.h"
#include "economy/modifiers/ModFactors.h"
#include "economy/modifiers/ModManager.h"
#include "tests/support/ShippedContentTest.h"

namespace {

using Json = nlohmann::json;

// A new player on the shipped content, whose buildings' production goes through the game's own modifiers.
class FishCollectionTest : public ShippedContentTest {
protected:
    FishCollectionTest() {
        InstallPlayerEconomy();
        player->Initialize();
    }

    static FishCollection& Collection() { return App::Player->fishCollection; }
    // Hands out the live config by non-const reference, so a test can change the bonus in place
    // and the economy reads the changed value.
    static FishingConfig& Fishing() { return *App::Configs->Get<FishingConfig>(); }
    // What every building's production is multiplied by, as the buildings take it.
    static double ProductionFactor() { return ModFactors::Of(ModType::AllBuildingsProduction); }

    // The player written to the save file's text with its collection replaced, and read back.
    static std::unique_ptr<Player> LoadedWith(const Json& collection, std::string& error) {
        // Only the collection is replaced and the rest stays as the game wrote it, so a failed
        // load points at the collection.
        Json save = Json::parse(SaveManager::WritePlayer(*App::Player));
        save["fishCollection"] = collection;
        return SaveManager::ReadPlayer(save.dump(), error);
    }
};

TEST_F(FishCollectionTest, EachKindCaughtRaisesProductionByTheStatedPercentageOnce) {
    // The expected numbers below follow from this value: two kinds at 1% each give 1 + 2 * 1 / 100
    // = 1.02. If the shipped bonus changes, the test stops here instead of failing on every sum.
    ASSERT_EQ(Fishing().collectionBonusPct, 1) << "the shipped bonus of one kind";
    EXPECT_EQ(ProductionFactor(), 1) << "nothing caught, no bonus";

    Collection().Record("Sardine");
    Collection().Record("Sardine");
    Collection().Record("Tuna");
    Collection().Record("Old boot");

    EXPECT_EQ(Collection().Count("Sardine"), 2);
    EXPECT_EQ(Collection().KindsCaught(), 2) << "a catch the fishing game doesn't list gives nothing";
    EXPECT_DOUBLE_EQ(ProductionFactor(), 1.02) << "a second sardine adds no bonus";
    EXPECT_DOUBLE_EQ(ModManager::Apply(100, ModType::AllBuildingsProduction), 102);

    const FishCollectionPage page = DescribeFishCollection(Collection());
    EXPECT_EQ(page.kindsText, "2 of 5 kinds caught");
    EXPECT_EQ(page.bonusText, "+2% production") << "the page states what the buildings get";
    EXPECT_EQ(page.ruleText, "Each kind caught adds 1% to every building's production, for good.");
    // Stops the test on a wrong size, since the lines below index into the list. It holds every
    // listed kind, caught or not, and entry 3 is the tuna, the one listed kind recorded a single
    // time.
    ASSERT_EQ(page.fish.size(), 5u);
    EXPECT_EQ(page.fish[0].title, "Sardine");
    EXPECT_EQ(page.fish[0].countText, "Caught 2 times");
    EXPECT_EQ(page.fish[1].title, "?") << "a parrotfish was never caught";
    EXPECT_FALSE(page.fish[1].caught);
    EXPECT_EQ(page.fish[3].countText, "Caught 1 time");
}

TEST_F(FishCollectionTest, ARemoteBonusPerKindChangesTheGrantAndThePageTogether) {
    Collection().Record("Marlin");
    Collection().Record("Snapper");

    // The value is written before the event is raised, so listeners find the new one. Two kinds at
    // 2.5% make 5%, a factor of 1.05.
    Fishing().collectionBonusPct = 2.5f;
    Events::OnConfigsUpdated.Raise();

    EXPECT_DOUBLE_EQ(ProductionFactor(), 1.05);
    EXPECT_EQ(DescribeFishCollection(Collection()).bonusText, "+5% production");
}

TEST_F(FishCollectionTest, TheCollectionSurvivesTheSaveFileAndAPrestige) {
    Collection().Record("Tuna");
    Collection().Record("Parrotfish");
    Collection().Record("Tuna");
    // The prestige comes before the save is written, so the single round trip below shows that the
    // record outlived both.
    Events::OnPrestigeUpgraded.Raise();

    std::string error;
    const auto loaded = SaveManager::ReadPlayer(SaveManager::WritePlayer(*App::Player), error);

    ASSERT_NE(loaded, nullptr) << error;
    EXPECT_EQ(loaded->fishCollection.Count("Tuna"), 2);
    EXPECT_EQ(loaded->fishCollection.Count("Parrotfish"), 1);
    // Both kinds feed one modifier: its value is 2 kinds * 1% = 2, at level 1. The kinds go into
    // the value and not into the level.
    ASSERT_EQ(loaded->BonusMods().size(), 1u);
    EXPECT_EQ(loaded->BonusMods()[0].mod->valuePct, 2) << "the loaded record feeds the economy";
    EXPECT_EQ(*loaded->BonusMods()[0].level, 1);
}

// One damaged collection with the counts expected after loading. The label also becomes the end of
// the test's name, so it must be unique and made of letters and digits.
struct DamagedCollection {
    const char* what;
    Json saved;
    int sardines;
    int tunas;
    int kinds;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type.
void PrintTo(const DamagedCollection& c, std::ostream* out) {
    *out << c.what;
}

class FishCollectionSaveTest : public FishCollectionTest,
                               public ::testing::WithParamInterface<DamagedCollection> {};

TEST_P(FishCollectionSaveTest, ADamagedCollectionLoadsAsTheCatchesPlayCouldHaveMade) {
    const DamagedCollection& c = GetParam();

    std::string error;
    const auto loaded = LoadedWith(c.saved, error);

    ASSERT_NE(loaded, nullptr) << error;
    EXPECT_EQ(loaded->fishCollection.Count("Sardine"), c.sardines);
    EXPECT_EQ(loaded->fishCollection.Count("Tuna"), c.tunas);
    EXPECT_EQ(loaded->fishCollection.KindsCaught(), c.kinds);
    // Looks at the stored entries themselves: a nameless entry must be gone from the list, which
    // the counts asked by name above wouldn't show.
    for (const FishCollection::Caught& entry : loaded->fishCollection.caught) {
        EXPECT_FALSE(entry.name.empty());
        EXPECT_GE(entry.count, 0) << entry.name;
    }
}

// A negative count loads as no catch at all. Entries of the same kind are joined, 2 + 3 = 5
// sardines and one kind. Two counts of 2147483647, the largest 32-bit int, can't be added without
// overflow, so the sum stays at that limit.
INSTANTIATE_TEST_SUITE_P(
    Saves, FishCollectionSaveTest,
    ::testing::Values(
        DamagedCollection{"NegativeCount", Json::parse(R"({"caught": [{"name": "Tuna", "count": -4}]})"), 0,
                          0, 0},
        DamagedCollection{"KindSavedTwice", Json::parse(R"({"caught": [{"name": "Sardine", "count": 2},
                                                     {"name": "Sardine", "count": 3}]})"),
                          5, 0, 1},
        DamagedCollection{
            "NamelessEntry",
            Json::parse(R"({"caught": [{"name": "", "count": 9}, {"name": "Tuna", "count": 1}]})"), 0, 1, 1},
        DamagedCollection{"HugeCountsJoined",
                          Json::parse(R"({"caught": [{"name": "Sardine", "count": 2147483647},
                                                     {"name": "Sardine", "count": 2147483647}]})"),
                          2147483647, 0, 1}),
    [](const auto& param) { return std::string(param.param.what); });

// A value of the wrong kind makes the file unreadable, as anywhere in the save: the game then keeps its
// backup.
TEST_F(FishCollectionTest, ACollectionOfTheWrongShapeIsRefusedNamingTheField) {
    // The wrong type sits at three depths: a field of an entry, the list, and the collection
    // itself. The error has to give the path down to that depth.
    const struct {
        Json saved;
        const char* field;
    } cases[] = {
        {Json::parse(R"({"caught": [{"name": "Tuna", "count": "many"}]})"), "fishCollection.caught[0].count"},
        {Json::parse(R"({"caught": 12})"), "fishCollection.caught"},
        {Json::parse(R"("fish")"), "fishCollection"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(LoadedWith(c.saved, error), nullptr) << c.saved.dump();
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix. The colon ends the path: "fishCollection:" doesn't match an error about
        // "fishCollection.caught".
        EXPECT_EQ(error.rfind(std::string(c.field) + ":", 0), 0u) << error;
    }
}

}  // namespace
