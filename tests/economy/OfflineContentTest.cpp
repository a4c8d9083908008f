/*
 * Checks the settings of the offline income storage: Validate refuses a broken config and names
 * the faulty field, lookups cope with a level outside the stages, and the shipped content holds
 * up. The first two parts fill a config by hand through MakeValid, while the last loads the real
 * content folder and so depends on its data files.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/config/ContentLoader.h"
#include "core/config/MasterConfig.h"
#include "core/items/ItemConfig.h"
#include "economy/offline/OfflineIncomeConfig.h"

namespace {

// The first stage gets no price and still passes Validate; the second needs both a currency and an
// amount.
void MakeValid(OfflineIncomeConfig& storage) {
    storage.name = "Storage";
    storage.priceAmountPerPay = 10;
    storage.stages.resize(2);
    storage.stages[0].capacityInSeconds = 3600;
    storage.stages[1].capacityInSeconds = 7200;
    storage.stages[1].price.currency = ConfigRef<ItemConfig>(uint64_t{7});
    storage.stages[1].price.amount = 30;
}

struct Fault {
    const char* name;
    std::function<void(OfflineIncomeConfig&)> breakIt;
    const char* field;
};

// GoogleTest finds this by its name and uses it to show a failing case instead of dumping the
// struct's bytes.
void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.name;
}

class OfflineStorageFaultTest : public ::testing::TestWithParam<Fault> {};

TEST_P(OfflineStorageFaultTest, AStorageThatCannotRunIsRefusedNamingTheField) {
    const MasterConfig content;
    OfflineIncomeConfig storage;
    MakeValid(storage);
    std::string error;
    // Proving the config valid first ties the later refusal to the single fault.
    ASSERT_TRUE(storage.Validate(content, error)) << error;

    GetParam().breakIt(storage);

    EXPECT_FALSE(storage.Validate(content, error));
    EXPECT_TRUE(error.starts_with(GetParam().field)) << error;
}

// The colon in "stages:" sets the empty list apart from a fault inside a stage, whose text begins
// with "stages[" and an index.
INSTANTIATE_TEST_SUITE_P(
    Faults, OfflineStorageFaultTest,
    ::testing::Values(
        Fault{"NoStage", [](auto& s) { s.stages.clear(); }, "stages:"},
        Fault{"NoCapacity", [](auto& s) { s.stages[0].capacityInSeconds = 0; },
              "stages[0].capacityInSeconds"},
        Fault{"NoCurrency", [](auto& s) { s.stages[1].price.currency = {}; }, "stages[1].price.currency"},
        Fault{"FreeStage", [](auto& s) { s.stages[1].price.amount = 0; }, "stages[1].price.amount"},
        Fault{"InstalmentOfNothing", [](auto& s) { s.priceAmountPerPay = 0; }, "priceAmountPerPay"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(OfflineStorageLookupTest, ALevelOutsideTheStagesFindsNoStageAndReadsTheNearestWithAWarning) {
    OfflineIncomeConfig storage;
    MakeValid(storage);

    EXPECT_EQ(storage.GetStage(-1), nullptr);
    EXPECT_EQ(storage.GetStage(2), nullptr);
    // Unlike GetStage, the capacity falls back to the closest end: level 5 reads the last stage's
    // 7200 and -3 the first one's 3600.
    EXPECT_EQ(storage.GetStorageCapacityInSeconds(5), 7200);
    EXPECT_EQ(storage.GetStorageCapacityInSeconds(-3), 3600);
}

TEST(OfflineStorageContentTest, TheShippedStorageRunsAndEachStageHoldsLongerAndPaysMore) {
    const ContentLoadResult content = ContentLoader::LoadFolder(ContentLoader::DefaultFolder());
    ASSERT_NE(content.master, nullptr) << content.error;
    const OfflineIncomeConfig* storage = nullptr;
    for (ScriptableConfig* config : content.master->configs) {
        if (auto* found = dynamic_cast<OfflineIncomeConfig*>(config)) storage = found;
    }
    ASSERT_NE(storage, nullptr);

    std::string error;
    EXPECT_TRUE(storage->Validate(*content.master, error)) << error;
    // Starts at 1 because a stage is compared with the one before it.
    for (int level = 1; level < storage->StageCount(); ++level) {
        EXPECT_GT(storage->GetStage(level)->capacityInSeconds,
                  storage->GetStage(level - 1)->capacityInSeconds);
        EXPECT_GT(storage->GetStage(level)->incomeMultiplier, storage->GetStage(level - 1)->incomeMultiplier);
    }
}

}  // namespace
