/*
 * Exercises loading and saving when the data folder holds something other than a good save: an
 * entry that can't be opened, text nested too deep, a legacy key, an amount needing repair, or
 * half-written temporary files. A test puts entries at the save or backup path, calls Load, then
 * checks the player, the log and what is left in the folder. The order matters, because Load
 * decides which file to use, what to set aside and whether the run may save. The parameterised
 * suites run one body over a table of cases, and the fixture empties the folder around each test,
 * as it is shared.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/DataFolder.h"
#include "engine/KeyValueStore.h"
#include "tests/core/SaveFixture.h"

namespace {

namespace fs = std::filesystem;

// A depth of 3 gives [[[]]]. The brackets balance, so the text is valid JSON and only its depth
// can be a reason to refuse it. The depth must not be negative, as the cast would turn it into a
// huge length.
std::string DeeplyNested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

// A save of the small island with the given count of watched ads and, optionally, a coin amount as JSON.
std::string SaveText(int adsWatched, const std::string& coins = "250.0") {
    // The id goes in twice, quoted as the map key and bare as configID. The coins are pasted in
    // unquoted, so a caller who wants a string in place of the number must bring the quotes along.
    const std::string id = std::to_string(SaveFixture::kCoins);
    return R"({"inventory":{"items":{")" + id + R"(":{"amount":)" + coins + R"(,"configID":)" + id +
           R"(,"level":1}}},"adsWatched":)" + std::to_string(adsWatched) + "}";
}

// Save tests that put strange things in the data folder: each starts with an empty folder and leaves one.
class SaveGuardTest : public SaveFixture {
protected:
    // The base fixture is constructed first, so files it leaves in the folder are gone too before
    // the test body runs.
    SaveGuardTest() { EmptyDataFolder(); }
    ~SaveGuardTest() override { EmptyDataFolder(); }

    // Opening the folder with an error code makes a missing folder an empty loop instead of an
    // exception.
    static void EmptyDataFolder() {
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(engine::DataFolder::Path(), ignored)) {
            ::chmod(entry.path().c_str(), 0644);
            // Some cases leave a directory behind, so the removal is recursive. A symlink is
            // removed itself; its target is not followed.
            fs::remove_all(entry.path(), ignored);
        }
    }

    // Returns the contents, not the names, of the files set aside as unreadable. They come in
    // directory order, which is unspecified, so a test expecting several must sort them or just
    // count them.
    static std::vector<std::string> KeptAside() {
        std::vector<std::string> kept;
        for (const auto& entry : fs::directory_iterator(engine::DataFolder::Path())) {
            if (entry.path().filename().string().find(".unreadable-") != std::string::npos)
                kept.push_back(*Read(entry));
        }
        return kept;
    }

    // An error says the save can't be read and that the run saves nothing.
    bool SaidTheSaveIsLeftAlone() const {
        // The two texts are looked up separately, so the check doesn't depend on what stands
        // between them.
        return logs.Contains(engine::log::Level::Error, "[SaveManager] A save is there but can't be read") &&
               logs.Contains(engine::log::Level::Error, "this run saves nothing");
    }
};

// One kind of directory entry that exists at the save path but can't be read as a save.
struct UnopenableCase {
    const char* name;
    // Receives the save path and must create the entry there; it runs before Load.
    std::function<void(const fs::path&)> make;
    // Set for a case that relies on permission bits, which root bypasses.
    bool needsNonRoot = false;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to show the case in its
// output; without it the parameter would be printed as raw bytes.
void PrintTo(const UnopenableCase& test, std::ostream* out) {
    *out << test.name;
}

// WithParamInterface adds the parameter to an existing fixture. TestWithParam would bring in a
// second ::testing::Test base.
class UnopenableSaveTest : public SaveGuardTest, public ::testing::WithParamInterface<UnopenableCase> {};

// The unopenable save may well be newer than the backup: nothing this run does may replace it.
TEST_P(UnopenableSaveTest, IsNeitherReplacedNorMovedAndTheRunPlaysTheBackupWithoutSaving) {
    // Skips before anything is written, since for root the file would open and the test would
    // check the wrong path.
    if (GetParam().needsNonRoot && ::geteuid() == 0) GTEST_SKIP() << "root opens a file whatever its mode";
    // The backup's 3 ads differ from the 9 in the NoPermission save, so the count tells which file
    // was loaded.
    Write(SaveManager::BackupPath(), SaveText(3));
    GetParam().make(SaveManager::FilePath());
    // symlink_status looks at the link itself. Plain status would follow it and report a dangling
    // link as not found, which couldn't be told from a removed one.
    const auto kind = fs::symlink_status(SaveManager::FilePath()).type();

    Player& loaded = Load();

    EXPECT_EQ(loaded.adsWatched, 3);
    EXPECT_TRUE(SaidTheSaveIsLeftAlone());
    EXPECT_TRUE(saves->SavingBlocked());
    // The entry must be recognised as unopenable before any parsing, not treated as damaged text,
    // which would get it moved aside.
    EXPECT_FALSE(logs.Contains("Can't deserialize save data"));
    // Makes the player differ from the backup, so a save that went through would show up in the
    // file checks below.
    loaded.adsWatched = 4;
    EXPECT_FALSE(saves->Save());
    EXPECT_TRUE(logs.Contains(engine::log::Level::Error, "[SaveManager] Not saved"));
    // A replaced entry would be a regular file now, so an unchanged type shows that it was left in
    // place.
    EXPECT_EQ(fs::symlink_status(SaveManager::FilePath()).type(), kind);
    EXPECT_EQ(Read(SaveManager::BackupPath()), SaveText(3));
    EXPECT_TRUE(KeptAside().empty());
}

// Reading the wrong entry could hang the run instead of failing it: opening a fifo blocks until a
// writer comes, and /dev/zero never ends. The dangling link points to a name beside the save that
// doesn't exist.
INSTANTIATE_TEST_SUITE_P(
    Entries, UnopenableSaveTest,
    ::testing::Values(
        UnopenableCase{"Fifo", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
        UnopenableCase{"LinkToDevZero", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
        UnopenableCase{"DanglingLink",
                       [](const fs::path& file) { fs::create_symlink(file.string() + "-moved", file); }},
        UnopenableCase{"Folder", [](const fs::path& file) { fs::create_directory(file); }},
        UnopenableCase{"NoPermission",
                       [](const fs::path& file) {
                           // The temporary stream closes at the end of this statement, so the text
                           // is on disk before the mode is taken away.
                           std::ofstream(file) << SaveText(9);
                           ::chmod(file.c_str(), 0);
                       },
                       true}),
    [](const auto& test) { return std::string(test.param.name); });

// The link dangles and there is no backup, so a new player with the starting coins is the only one
// left to play. Saving stays blocked even so, and no backup appears either.
TEST_F(SaveGuardTest, WithNothingElseToLoadANewPlayerPlaysInMemoryAndTheLinkStays) {
    fs::create_symlink(SaveManager::FilePath().string() + "-on-a-card", SaveManager::FilePath());

    Player& loaded = Load();

    EXPECT_EQ(loaded.inventory.GetAmount(kCoins), kStartingCoins);
    EXPECT_TRUE(SaidTheSaveIsLeftAlone());
    EXPECT_FALSE(saves->Save());
    EXPECT_TRUE(fs::is_symlink(SaveManager::FilePath()));
    EXPECT_FALSE(fs::exists(SaveManager::BackupPath()));
}

// The two files fail differently. The save opens but holds broken JSON, so it is moved aside; the
// fifo at the backup path can't be opened, so it stays and blocks saving.
TEST_F(SaveGuardTest, AnUnopenableBackupIsLeftAloneToo) {
    Write(SaveManager::FilePath(), "{");
    ASSERT_EQ(::mkfifo(SaveManager::BackupPath().c_str(), 0644), 0);

    Player& loaded = Load();

    EXPECT_EQ(loaded.inventory.GetAmount(kCoins), kStartingCoins);
    EXPECT_TRUE(SaidTheSaveIsLeftAlone());
    EXPECT_EQ(KeptAside(), (std::vector<std::string>{"{"}));
    EXPECT_FALSE(saves->Save());
    EXPECT_EQ(fs::status(SaveManager::BackupPath()).type(), fs::file_type::fifo);
}

// A pair of files and the outcome of loading them, where at least one file is nested too deep.
struct DeepCase {
    const char* name;
    // What the save and the backup hold; nullopt: no file.
    std::optional<std::string> save;
    std::optional<std::string> backup;
    // 0 means a new player, because neither file could be used.
    int expectedAds;
    // Counts refused files from both paths, so it is 2 when the save and the backup are both bad.
    std::size_t expectedKeptAside;
};

void PrintTo(const DeepCase& test, std::ostream* out) {
    *out << test.name;
}

class DeepSaveTest : public SaveGuardTest, public ::testing::WithParamInterface<DeepCase> {};

TEST_P(DeepSaveTest, IsRefusedKeptAsideAndTheBackupTried) {
    if (GetParam().save) Write(SaveManager::FilePath(), *GetParam().save);
    if (GetParam().backup) Write(SaveManager::BackupPath(), *GetParam().backup);

    Player& loaded = Load();

    EXPECT_EQ(loaded.adsWatched, GetParam().expectedAds);
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "Can't deserialize save data"));
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "nests deeper than"));
    EXPECT_EQ(KeptAside().size(), GetParam().expectedKeptAside);
    // Saving goes on here, unlike with an unopenable entry: the refused files were moved aside, so
    // a new save overwrites nothing.
    EXPECT_TRUE(saves->Save());
}

// The text is valid JSON 50000 arrays deep. Its 1 ad is expected by no case, so a player half
// filled from this file would be noticed.
const std::string kDeepSave = R"({"adsWatched":1,"name":)" + DeeplyNested(50000) + "}";

// With a good backup its 6 ads are loaded and one file is set aside. With "{" as the save and the
// deep text as the backup both are set aside and a new player starts at 0.
INSTANTIATE_TEST_SUITE_P(Files, DeepSaveTest,
                         ::testing::Values(DeepCase{"SaveWithGoodBackup", kDeepSave, SaveText(6), 6, 1},
                                           DeepCase{"BackupBesideADamagedSave", "{", kDeepSave, 0, 2},
                                           DeepCase{"BackupAlone", std::nullopt, kDeepSave, 0, 1}),
                         [](const auto& test) { return std::string(test.param.name); });

// The preset in oldPlayerSave holds 2 ads and 2500 coins against the save's 7 and 250, so either
// value would reveal that the legacy path had won. The key is removed even though it isn't used.
TEST_F(SaveGuardTest, ALegacyKeyReplacesNoSave) {
    Write(SaveManager::FilePath(), SaveText(7));
    const std::string before = *Read(SaveManager::FilePath());
    engine::KeyValueStore::SetString(SaveManager::kLegacyPlayerKey, "old progress");
    engine::KeyValueStore::SetInt("volume", 3);
    saves->oldPlayerSave = SaveText(2, "2500.0");

    Player& loaded = Load();

    EXPECT_EQ(loaded.adsWatched, 7);
    EXPECT_EQ(loaded.inventory.GetAmount(kCoins), 250.0);
    EXPECT_EQ(Read(SaveManager::FilePath()), before);
    EXPECT_FALSE(engine::KeyValueStore::HasKey(SaveManager::kLegacyPlayerKey));
    EXPECT_EQ(engine::KeyValueStore::GetInt("volume", 0), 3) << "the other settings are the player's";
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "legacy player key"));
}

// A backup counts as existing progress, so its 5 ads win over the preset's 2.
TEST_F(SaveGuardTest, ALegacyKeyBesideOnlyABackupReplacesNothingEither) {
    Write(SaveManager::BackupPath(), SaveText(5));
    engine::KeyValueStore::SetString(SaveManager::kLegacyPlayerKey, "old progress");
    saves->oldPlayerSave = SaveText(2, "2500.0");

    EXPECT_EQ(Load().adsWatched, 5);
}

// The one combination in which the preset is used: the key is present and there is neither a save
// nor a backup.
TEST_F(SaveGuardTest, ALegacyKeyWithoutASaveGetsThePreset) {
    engine::KeyValueStore::SetString(SaveManager::kLegacyPlayerKey, "old progress");
    saves->oldPlayerSave = SaveText(2, "2500.0");

    Player& loaded = Load();

    EXPECT_EQ(loaded.adsWatched, 2);
    EXPECT_EQ(loaded.inventory.GetAmount(kCoins), 2500.0);
    EXPECT_FALSE(engine::KeyValueStore::HasKey(SaveManager::kLegacyPlayerKey));
}

// A save whose coin amount needs repair, next to one kind of backup.
struct RepairCase {
    const char* name;
    std::optional<std::string> backup;
    // Which file's player is loaded: the backup's 5 ads, or the save's 9 with its coins repaired to 0.
    bool backupLoaded;
    // Expected contents of the files set aside. The word "damaged" stands for the damaged save,
    // whose text is built in the test body.
    std::vector<std::string> keptAside;
};

void PrintTo(const RepairCase& test, std::ostream* out) {
    *out << test.name;
}

class RepairedSaveTest : public SaveGuardTest, public ::testing::WithParamInterface<RepairCase> {};

TEST_P(RepairedSaveTest, AGoodBackupIsPreferredToRepairing) {
    // The raw string carries its own quotes, so the amount is the JSON string "NaN". The file
    // still parses and just this field needs repair.
    const std::string damaged = SaveText(9, R"("NaN")");
    Write(SaveManager::FilePath(), damaged);
    if (GetParam().backup) Write(SaveManager::BackupPath(), *GetParam().backup);

    Player& loaded = Load();

    const std::string field = "inventory.items[" + std::to_string(kCoins) + "].amount";
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, field)) << "the repair needed is named either way";
    if (GetParam().backupLoaded) {
        EXPECT_EQ(loaded.adsWatched, 5);
        EXPECT_EQ(loaded.inventory.GetAmount(kCoins), 250.0);
        // The damaged save was moved aside and nothing is written at its path until the Save
        // below.
        EXPECT_FALSE(fs::exists(SaveManager::FilePath()));
    } else {
        EXPECT_EQ(loaded.adsWatched, 9);
        EXPECT_EQ(loaded.inventory.GetAmount(kCoins), 0.0);
    }
    std::vector<std::string> expectedAside = GetParam().keptAside;
    for (auto& text : expectedAside) {
        if (text == "damaged") text = damaged;
    }
    auto kept = KeptAside();
    // Directory order is unspecified, so both lists are sorted before they are compared.
    std::sort(kept.begin(), kept.end());
    std::sort(expectedAside.begin(), expectedAside.end());
    EXPECT_EQ(kept, expectedAside);
    // Stops the test on failure, because the restart below reads what this call wrote.
    ASSERT_TRUE(saves->Save());
    EXPECT_EQ(Restart().adsWatched, loaded.adsWatched);
}

// A backup is preferred only when it needs no repair itself. "Infinity" in the backup makes it no
// better than the save, so the save's 9 ads are kept with 0 coins, and neither file is set aside.
// A backup of "{" is set aside and the save is repaired.
INSTANTIATE_TEST_SUITE_P(
    Backups, RepairedSaveTest,
    ::testing::Values(RepairCase{"GoodBackup", SaveText(5), true, {"damaged"}},
                      RepairCase{"NoBackup", std::nullopt, false, {}},
                      RepairCase{"UnreadableBackup", "{", false, {"{"}},
                      RepairCase{"BackupNeedingRepairToo", SaveText(5, R"("Infinity")"), false, {}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(SaveGuardTest, TemporaryFilesOfAKilledSaveAreRemovedAtTheNextStart) {
    Write(SaveManager::FilePath(), SaveText(4));
    const fs::path leftovers[] = {SaveManager::FilePath().string() + ".tmp",
                                  SaveManager::BackupPath().string() + ".tmp"};
    // Cut off in the middle of a value, as an interrupted write would leave it. The complete save
    // beside it must load untouched.
    for (const auto& file : leftovers) Write(file, R"({"adsWatched":)");

    Player& loaded = Load();

    EXPECT_EQ(loaded.adsWatched, 4);
    for (const auto& file : leftovers) EXPECT_FALSE(fs::exists(file)) << file;
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "left by a save that didn't finish"));
}

}  // namespace
