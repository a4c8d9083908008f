/*
 * Runs the save manager against real files in the data folder and checks what a player looks like
 * after a restart. A typical test loads a player, changes and saves it, perhaps damages or
 * replaces the file, then restarts and compares. Along the way the tests fix the rules for
 * backups, for unreadable files that are kept aside, for starting items, for the daily reset and
 * for legacy progress. They share state through App::Player, the save manager, the test clock and
 * the captured log, so the order of saving, advancing the clock and restarting matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Epoch.h"
#include "core/Events.h"
#include "engine/Application.h"
#include "engine/DataFolder.h"
#include "engine/KeyValueStore.h"
#include "tests/core/SaveFixture.h"

namespace {

using Type = TutorialManager::Type;

// Puts the player into a state that touches every kind of record the save file holds.
void PlayForAWhile(Player& player) {
    player.inventory.AddItem(SaveFixture::kCoins, 1234.5);
    // The reference is taken after the coins were added and no item is added while it is in use,
    // so it does not depend on the map keeping its entries in place.
    Item& gems = *player.inventory.AddItem(SaveFixture::kGems, 7);
    gems.level = 3;
    gems.endTimestamp = Epoch::Timestamp() + 3600;
    // The second slot is the largest 64-bit id, which would come back changed if it passed through
    // a double.
    gems.slots = {5, 18446744073709551615ull};
    player.tutorial.Complete(Type::BuildFirstBuilding);
    player.tutorial.Complete(Type::UpgradeHouse);
    player.avatars.GetData(SaveFixture::kChief)->isBought = true;
    player.avatars.selectedAvatarID = SaveFixture::kChief;
    player.adsWatched = 12;
}

class SaveFileTest : public SaveFixture {};

TEST_F(SaveFileTest, APlayerReadsBackFieldByFieldAfterARestart) {
    Player& played = Load();
    PlayForAWhile(played);
    ASSERT_TRUE(saves->Save());
    const std::string written = SaveManager::WritePlayer(played);
    // Copies, not references: Restart puts another player into App::Player, and the expected
    // values must not depend on the old one.
    const Item coins = *played.inventory.GetItem(kCoins);
    const Item gems = *played.inventory.GetItem(kGems);
    const Timestamp resetTime = played.globalResetTime;

    Player& loaded = Restart();

    // Makes sure the comparison below is with a player that was read, not with the same object
    // compared to itself.
    ASSERT_NE(&loaded, &played);
    EXPECT_EQ(loaded.name, std::nullopt);
    for (const Item* expected : {&coins, &gems}) {
        const Item* item = loaded.inventory.GetItem(expected->configID);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->amount, expected->amount);
        EXPECT_EQ(item->level, expected->level);
        EXPECT_EQ(item->endTimestamp, expected->endTimestamp);
        EXPECT_EQ(item->slots, expected->slots);
    }
    EXPECT_EQ(loaded.tutorial.completedTutorials,
              (std::vector{Type::BuildFirstBuilding, Type::UpgradeHouse}));
    EXPECT_TRUE(loaded.avatars.GetData(kChief)->isBought);
    EXPECT_FALSE(loaded.avatars.GetData(kCaptain)->isBought);
    EXPECT_EQ(loaded.avatars.selectedAvatarID, kChief);
    EXPECT_EQ(loaded.adsWatched, 12);
    EXPECT_EQ(loaded.globalResetTime, resetTime);
    // Comparing the whole text also catches fields that the checks above do not name.
    EXPECT_EQ(SaveManager::WritePlayer(loaded), written);
}

// The first load finds no file and gives 100 coins and 5 gems. If every load gave them, the coins
// would read 200 after the first restart and 300 after the second.
TEST_F(SaveFileTest, ANewPlayerGetsTheStartingItemsOnceAndKeepsThemThroughRestarts) {
    Player& first = Load();
    EXPECT_EQ(first.inventory.GetAmount(kCoins), kStartingCoins);
    EXPECT_EQ(first.inventory.GetAmount(kGems), kStartingGems);
    EXPECT_EQ(first.saveVersion, engine::Application::Version());
    EXPECT_EQ(first.avatars.data.Size(), 3u);
    ASSERT_TRUE(saves->Save());

    Player& again = Restart();
    ASSERT_TRUE(saves->Save());
    Player& third = Restart();

    EXPECT_EQ(again.inventory.GetAmount(kCoins), kStartingCoins);
    EXPECT_EQ(third.inventory.GetAmount(kCoins), kStartingCoins);
    EXPECT_EQ(third.inventory.GetAmount(kGems), kStartingGems);
}

TEST_F(SaveFileTest, AnEditedSaveLoadsByTheHolderRules) {
    // Written by this build, then edited: the captain's record dropped, a record of a removed avatar added.
    Player& played = Load();
    played.avatars.GetData(kChief)->isBought = true;
    ASSERT_TRUE(saves->Save());
    std::string text = *Read(SaveManager::FilePath());
    // Matches the writer's output character for character, so a change in member order or spacing
    // of avatar records stops the test at the assertion below.
    const std::string captain = R"("32":{"id":32,"isBought":false},)";
    // Must stop the test here, because replace throws when it is given npos as its position.
    ASSERT_NE(text.find(captain), std::string::npos);
    text.replace(text.find(captain), captain.size(), R"("99":{"id":99,"isBought":true},)");
    Write(SaveManager::FilePath(), text);

    Player& loaded = Restart();

    std::vector<uint64_t> ids;
    for (const auto& [id, avatar] : loaded.avatars.data) ids.push_back(id);
    // The missing captain returns in its configured place between the other two and not at the
    // end, while the unknown 99 is gone.
    EXPECT_EQ(ids, (std::vector<uint64_t>{kCastaway, kCaptain, kChief}));
    EXPECT_FALSE(loaded.avatars.GetData(kCaptain)->isBought);
    EXPECT_TRUE(loaded.avatars.GetData(kChief)->isBought);
}

TEST_F(SaveFileTest, UnknownMembersAreIgnoredAndMissingOnesKeepTheirStartingValues) {
    // GlobalResetTimestamp is a derived member, so even a string in its place is skipped and does
    // not make the save unreadable. Tutorial step 10 is ShowPrestige, which is enough for
    // IsCompleted.
    Write(SaveManager::FilePath(),
          R"({"shipsOfTheFuture":{"data":{"7":{"id":7}}},"tutorial":{"completedTutorials":[10],"hint":1},)"
          R"("avatars":{"selectedAvatarID":33},"GlobalResetTimestamp":"not read"})");

    Player& loaded = Load();

    EXPECT_FALSE(logs.Contains("Can't deserialize save data"));
    EXPECT_TRUE(loaded.tutorial.IsCompleted());
    EXPECT_EQ(loaded.avatars.selectedAvatarID, kChief);
    // The file lists no avatar records, yet the default avatar is there and owned.
    EXPECT_TRUE(loaded.avatars.GetData(kCastaway)->isBought);
    EXPECT_EQ(loaded.adsWatched, 0);
    // Starting items belong to new players only; a save without an inventory loads with an empty
    // one.
    EXPECT_TRUE(loaded.inventory.items.Empty());
}

struct UnreadableCase {
    // Becomes the suffix of the test's name, so it may hold only characters that GoogleTest
    // accepts there.
    const char* name;
    const char* text;
};

class UnreadableSaveTest : public SaveFixture, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableSaveTest, IsKeptAsideAndTheBackupIsLoaded) {
    Player& played = Load();
    // Two saves with different counts tell the files apart: the second save turns the first into
    // the backup, so the backup holds 1 and the main file 2 until it is overwritten.
    played.adsWatched = 1;
    ASSERT_TRUE(saves->Save());
    played.adsWatched = 2;
    ASSERT_TRUE(saves->Save());
    Write(SaveManager::FilePath(), GetParam().text);

    Player& loaded = Restart();

    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "Can't deserialize save data"));
    // 1 and not 2 shows that the value came from the backup.
    EXPECT_EQ(loaded.adsWatched, 1);
    std::vector<std::filesystem::path> keptAside;
    for (const auto& entry : std::filesystem::directory_iterator(engine::DataFolder::Path())) {
        if (entry.path().filename().string().starts_with("sv.data.unreadable"))
            keptAside.push_back(entry.path());
    }
    ASSERT_EQ(keptAside.size(), 1u);
    EXPECT_EQ(Read(keptAside[0]), GetParam().text);

    loaded.adsWatched = 3;
    ASSERT_TRUE(saves->Save());
    // Saving twice replaces both the main file and the backup, and the file kept aside must come
    // through both rounds unchanged.
    ASSERT_TRUE(saves->Save());
    EXPECT_EQ(Read(keptAside[0]), GetParam().text);
    EXPECT_EQ(Restart().adsWatched, 3);
}

// The binary text is split after \x7f because the E that follows is a hex digit and would
// otherwise be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(Files, UnreadableSaveTest,
                         ::testing::Values(UnreadableCase{"Empty", ""},
                                           UnreadableCase{"Torn", R"({"name":nu)"},
                                           UnreadableCase{"NotAnObject", "[1,2,3]"},
                                           UnreadableCase{"WrongKind", R"({"adsWatched":"many"})"},
                                           UnreadableCase{"Binary",
                                                          "\x7f"
                                                          "ELF\x02\x01"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(SaveFileTest, WhenNeitherTheSaveNorItsBackupReadsANewPlayerStartsAndBothAreKeptAside) {
    // The two files get different contents so that the check below can tell that both were kept,
    // not one of them twice.
    Write(SaveManager::FilePath(), "{");
    Write(SaveManager::BackupPath(), "}");

    Player& loaded = Load();

    EXPECT_EQ(loaded.inventory.GetAmount(kCoins), kStartingCoins);
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(engine::DataFolder::Path())) {
        if (entry.path().filename().string().find(".unreadable-") != std::string::npos)
            kept.push_back(*Read(entry.path()));
    }
    // A directory is listed in no particular order, so the texts are sorted before they are
    // compared.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"{", "}"}));
}

TEST_F(SaveFileTest, UnreadableSavesOnLaterRunsAreEachKeptUnderTheirOwnName) {
    Load();
    // Nothing is saved between the rounds, so each restart meets just the damage written for it.
    // If both were kept under one name, the second would replace the first and only one text would
    // be found.
    for (const char* text : {"first damage", "second damage"}) {
        Write(SaveManager::FilePath(), text);
        Restart();
    }

    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(engine::DataFolder::Path())) {
        if (entry.path().filename().string().find(".unreadable-") != std::string::npos)
            kept.push_back(*Read(entry.path()));
    }
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first damage", "second damage"}));
}

class NotANumberTest : public SaveFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(NotANumberTest, AnAmountThatIsNotFiniteIsRepairedToZeroAndNamedInTheLog) {
    const std::string coins = std::to_string(kCoins);
    // The parameter goes into the JSON as it stands. Level and adsWatched follow the bad amount in
    // the text, so reading them proves that the rest of the save is still taken.
    Write(SaveManager::FilePath(), R"({"inventory":{"items":{")" + coins + R"(":{"amount":)" + GetParam() +
                                       R"(,"configID":)" + coins + R"(,"level":4}}},"adsWatched":9})");

    Player& loaded = Load();

    const Item* item = loaded.inventory.GetItem(kCoins);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->amount, 0.0);
    EXPECT_EQ(item->level, 4);
    EXPECT_EQ(loaded.adsWatched, 9);
    // The path names the map entry by its id; for the coins it is inventory.items[21].amount.
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "inventory.items[" + coins + "].amount"));
    EXPECT_FALSE(logs.Contains("Can't deserialize save data"));
}

// The quotes are part of each value, because the text format has these numbers as JSON strings.
INSTANTIATE_TEST_SUITE_P(Values, NotANumberTest,
                         ::testing::Values(R"("NaN")", R"("Infinity")", R"("-Infinity")"));

TEST_F(SaveFileTest, SavingAfterTheDailyResetNoticesItOnceBeforeAnythingIsWritten) {
    Player& played = Load();
    const Timestamp today = played.GlobalResetTimestamp();
    // What renews with the day shows in the file written at the moment the day is noticed.
    int resets = 0;
    auto listening = Events::OnGlobalReset.Add([&] {
        ++resets;
        // Leaves a mark in the player that the file can show: an empty list there means the
        // listeners ran before the text was produced.
        App::Player->tutorial.completedTutorials.clear();
    });
    played.tutorial.Complete(Type::BuildFirstBuilding);
    // One second past the stored reset moment, so the next look at the day finds it over.
    clock.Advance(Epoch::Duration(today) + 1);

    ASSERT_TRUE(saves->Save());
    // The second save falls into the same new day and must not raise the event again.
    ASSERT_TRUE(saves->Save());

    EXPECT_EQ(resets, 1);
    EXPECT_GT(played.globalResetTime, today);
    const std::string text = *Read(SaveManager::FilePath());
    const std::string moment = std::to_string(played.globalResetTime);
    // The stored member and the derived one below must carry the same moment. If the day were
    // noticed halfway through writing, one could hold the old day and the other the new.
    EXPECT_NE(text.find(R"("globalResetTime":)" + moment), std::string::npos) << text;
    EXPECT_NE(text.find(R"("GlobalResetTimestamp":)" + moment), std::string::npos) << text;
    EXPECT_NE(text.find(R"("completedTutorials":[])"), std::string::npos) << text;
}

TEST_F(SaveFileTest, ReadingASaveDoesNotNoticeTheDay) {
    Player& played = Load();
    const Timestamp today = played.GlobalResetTimestamp();
    // Saved before the clock moves, so the file holds the old day's reset moment.
    ASSERT_TRUE(saves->Save());
    clock.Advance(Epoch::Duration(today) + 1);
    int resets = 0;
    auto listening = Events::OnGlobalReset.Add([&] { ++resets; });

    Player& loaded = Restart();

    EXPECT_EQ(resets, 0);
    // Has to be checked before GlobalResetTimestamp is called, since that call is what notices the
    // new day, moves the stored moment on and raises the event.
    EXPECT_EQ(loaded.globalResetTime, today);
    EXPECT_GT(loaded.GlobalResetTimestamp(), today);
    EXPECT_EQ(resets, 1);
}

// Written in December 2037, when every moment still fit 32 bits, and loaded in March 2040.
TEST_F(SaveFileTest, ASaveFrom2037LoadsIn2040WithItsMomentsAndTakesTheNewDayOnce) {
    // Still below 2147483647, the largest signed 32-bit value, while the moment the clock is set
    // to lies above it.
    constexpr Timestamp kResetOf2037 = 2'145'000'000;
    Write(SaveManager::FilePath(),
          R"({"offlineIncome":{"level":0,"currencyPaid":0.0,"lastTimeOnlineTimestamp":2144990000,)"
          R"("lastTimePayTimestamp":2145050000},"shop":{"usedAdGems":2,"resetTimeStamp":2145000000},)"
          R"("globalResetTime":2145000000,"adsWatched":7})");
    constexpr Timestamp kMarch2040 = 2'214'172'800;
    clock.Advance(0.02);
    // Noon, so the 04:00 reset of this day has passed and the next one is tomorrow's: 2214172800 +
    // 86400 + 14400 = 2214273600.
    clock.SetUnixSeconds(static_cast<double>(kMarch2040 + 12 * 3600));
    int resets = 0;
    auto listening = Events::OnGlobalReset.Add([&] { ++resets; });

    Player& loaded = Load();
    // Copied before the next line, which replaces the stored moment with that of the new day.
    const Timestamp storedReset = loaded.globalResetTime;
    const Timestamp newDay = loaded.GlobalResetTimestamp();
    ASSERT_TRUE(saves->Save());

    EXPECT_EQ(loaded.adsWatched, 7);
    EXPECT_EQ(storedReset, kResetOf2037);
    EXPECT_EQ(loaded.offlineIncome.lastTimePayTimestamp, 2'145'050'000);
    // A pay moment more than two years past leaves zero to wait, not a negative time.
    EXPECT_EQ(loaded.offlineIncome.TimeleftTillNextPay(), 0);
    EXPECT_EQ(newDay, kMarch2040 + 86400 + 4 * 3600) << "tomorrow at 04:00";
    EXPECT_EQ(resets, 1);
    const std::string text = *Read(SaveManager::FilePath());
    EXPECT_NE(text.find(R"("globalResetTime":)" + std::to_string(newDay)), std::string::npos) << text;
    EXPECT_NE(text.find(R"("lastTimePayTimestamp":2145050000)"), std::string::npos) << text;
}

TEST_F(SaveFileTest, AFailedWriteIsAnErrorEveryTimeAndTheGameGoesOn) {
    Player& played = Load();
    // A directory with something in it now sits at the save path, so no file can be put there. It
    // is made after Load, which therefore still starts from an empty folder.
    std::filesystem::create_directories(SaveManager::FilePath() / "in the way");

    EXPECT_FALSE(saves->Save());
    played.adsWatched = 4;
    EXPECT_FALSE(saves->Save());

    int errors = 0;
    for (const auto& line : logs.Lines())
        errors += line.level == engine::log::Level::Error && line.text.starts_with("[SaveManager] ");
    EXPECT_EQ(errors, 2);
    EXPECT_EQ(App::Player, &played);
    EXPECT_EQ(played.adsWatched, 4);
}

TEST_F(SaveFileTest, ClearingDataWritesNothingAndDeleteAllKeepsWhatWasKeptAside) {
    Write(SaveManager::FilePath(), "damaged");
    Player& played = Load();
    ASSERT_TRUE(saves->Save());
    // The first save writes the main file, the damaged one having been moved aside, and only the
    // second has a file to turn into the backup.
    ASSERT_TRUE(saves->Save());
    ASSERT_TRUE(std::filesystem::exists(SaveManager::BackupPath()));

    SaveManager::DeleteAll();
    // A static flag that outlives the save manager; the fixture's destructor sets it back for
    // later tests.
    SaveManager::isClearingData = true;
    played.adsWatched = 8;
    EXPECT_FALSE(saves->Save());

    EXPECT_FALSE(std::filesystem::exists(SaveManager::FilePath()));
    EXPECT_FALSE(std::filesystem::exists(SaveManager::BackupPath()));
    int keptAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(engine::DataFolder::Path()))
        keptAside += entry.path().filename().string().find(".unreadable-") != std::string::npos;
    // The damaged text from the start is still there: DeleteAll removes the save and its backup
    // but not what was kept aside.
    EXPECT_EQ(keptAside, 1);
}

TEST_F(SaveFileTest, ALegacyPlayerRestartsFromThePresetWithoutStartingItems) {
    // The presence of this key marks a legacy player; its value is not carried over. The unrelated
    // volume entry shows that the whole store is emptied.
    engine::KeyValueStore::SetString(SaveManager::kLegacyPlayerKey, "old progress");
    engine::KeyValueStore::SetInt("volume", 3);
    saves->oldPlayerSave = R"({"inventory":{"items":{"21":{"amount":2500.0,"configID":21}}},"adsWatched":2})";

    Player& loaded = Load();

    EXPECT_FALSE(engine::KeyValueStore::HasKey(SaveManager::kLegacyPlayerKey));
    EXPECT_FALSE(engine::KeyValueStore::HasKey("volume"));
    EXPECT_EQ(loaded.inventory.GetAmount(kCoins), 2500.0);
    // Zero gems, where a new player would have 5, shows that the preset replaces the starting
    // items and is not added to them.
    EXPECT_EQ(loaded.inventory.GetAmount(kGems), 0.0);
    EXPECT_EQ(loaded.adsWatched, 2);
    EXPECT_EQ(loaded.saveVersion, engine::Application::Version());
    // Looks again after Unload, so the removal has to hold beyond the store's loaded state.
    engine::KeyValueStore::Unload();
    EXPECT_FALSE(engine::KeyValueStore::HasKey(SaveManager::kLegacyPlayerKey));
}

TEST_F(SaveFileTest, TheShippedLegacyPresetIsAPlayerThatReads) {
    const auto preset = Read(SaveManager::ShippedPresetPath());
    ASSERT_TRUE(preset);
    std::string error;

    // A failed read gives a null player and a reason in error, which the assertion prints.
    auto player = SaveManager::ReadPlayer(*preset, error);

    ASSERT_NE(player, nullptr) << error;
    EXPECT_TRUE(player->tutorial.IsCompleted());
}

TEST_F(SaveFileTest, TheClipboardGetsTheTextASaveWrites) {
    Player& played = Load();
    PlayForAWhile(played);

    saves->ToJson();

    EXPECT_EQ(engine::Application::ClipboardText(), SaveManager::WritePlayer(played));
}

}  // namespace
