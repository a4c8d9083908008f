/*
 * Checks that a save with a value outside its possible range still loads, with the value corrected
 * and a warning logged. Each case writes the player as JSON, overwrites one field, loads the
 * result into a fresh player and writes that one out again. The same JSON pointer is used on both
 * texts, so the field read at the end is the one that was changed.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "core/App.h"
#include "core/config/Fields.h"
#include "core/save/SaveText.h"
#include "tests/support/ShippedContentTest.h"

namespace {

using Json = nlohmann::json;

// One field, the impossible value put into it, the value expected after loading, and text the
// warning must contain.
struct OutOfRange {
    // A JSON pointer into the save; "*" stands for the first record of that map.
    std::string field;
    Json saved;
    Json repaired;
    std::string warning;
};

// The player is written, one value in the file is made one that no play can reach, and the file is loaded
// again as the game loads it.
class SavedRangeTest : public ShippedContentTest, public ::testing::WithParamInterface<OutOfRange> {
protected:
    static Json::json_pointer Resolve(const Json& save, const std::string& field) {
        std::string path = field;
        if (const auto star = path.find('*'); star != std::string::npos) {
            const Json& map = save.at(Json::json_pointer(path.substr(0, star - 1)));
            path.replace(star, 1, map.begin().key());
        }
        return Json::json_pointer(path);
    }

    // Loads into a newly built player, so nothing of the old one can hide a missing repair.
    // Initialize runs before the player is written back, so a correction made there shows in the
    // result as well as one made by FromText.
    Json Load(const Json& save) {
        // Cleared before the player is destroyed, so the global doesn't point to a dead object
        // while the new one is built.
        App::Player = nullptr;
        player.reset();
        player.emplace();
        App::Player = &*player;
        // An out-of-range value is not a load error; the text must be accepted and then corrected.
        EXPECT_EQ(save::FromText(save.dump(), field::SlotOf(*player)).error, "");
        player->Initialize();
        return Json::parse(save::ToText(field::SlotOf(*player)));
    }
};

TEST_P(SavedRangeTest, IsBroughtBackIntoRangeWithAWarningNamingTheField) {
    const OutOfRange& c = GetParam();
    Json save = Json::parse(save::ToText(field::SlotOf(*player)));
    // Resolved once, against the unchanged save, so that a "*" means the same record before and
    // after loading.
    const auto pointer = Resolve(save, c.field);
    save[pointer] = c.saved;

    const Json loaded = Load(save);

    EXPECT_EQ(loaded[pointer], c.repaired) << c.field;
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, c.warning)) << c.field;
}

// The 986 follows from the doubling: 3.8e13 doubled 979 times is about 1.9e308, past the largest
// double of about 1.8e308. Rows with "*" leave the record's name out of the warning, since it
// depends on which record comes first. The tests are numbered because a test name can't contain
// the slashes of a field.
INSTANTIATE_TEST_SUITE_P(
    Fields, SavedRangeTest,
    ::testing::Values(
        OutOfRange{"/prestige/level", -5, 1, "[Prestige] The prestige level was saved at -5; it is 1 now"},
        // Past the seventh island each asks twice the last (3.8e13); from level 986 on no number holds the
        // points.
        OutOfRange{"/prestige/level", 1000000000, 986,
                   "[Prestige] The prestige level was saved at 1000000000; it is 986 now"},
        OutOfRange{"/prestige/multiplier", 0.0, 1.0,
                   "[Prestige] The prestige multiplier was saved at 0; it is 1 now"},
        OutOfRange{"/prestige/collectedAmount", -3.0, 0.0,
                   "[Prestige] The prestige point count was saved at -3; it is 0 now"},
        OutOfRange{"/inventory/items/638400000000002001/amount", -1e12, 0.0,
                   "[Inventory] The amount of 'Item coins' was saved at -1e+12; it is 0 now"},
        OutOfRange{"/inventory/items/638400000000002001/level", 0, 1,
                   "[Inventory] The level of 'Item coins' was saved at 0; it is 1 now"},
        OutOfRange{"/expeditions/experience", -10.0, 0.0,
                   "[Expeditions] The dock experience was saved at -10; it is 0 now"},
        OutOfRange{"/ships/data/*/amount", -2, 0, "was saved at -2; it is 0 now"},
        OutOfRange{"/quests/data/*/currentValue", -4.0, 0.0, "was saved at -4; it is 0 now"},
        OutOfRange{"/achievements/data/*/count", -1, 0, "was saved at -1; it is 0 now"},
        OutOfRange{"/quests/data/*/state", 7, 2, "was saved at 7; it is 2 now"},
        OutOfRange{"/shop/usedAdGems", -1, 0,
                   "[Shop] The number of free gifts taken was saved at -1; it is 0 now"},
        OutOfRange{"/adsWatched", -7, 0, "[Ads] The number of videos watched was saved at -7; it is 0 now"}),
    [](const auto& param) { return "Case" + std::to_string(param.index); });

}  // namespace
