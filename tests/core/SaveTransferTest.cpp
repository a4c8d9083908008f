/*
 * Covers moving a save as one line of text: exporting it, importing it again, and refusing lines
 * that are damaged or foreign. The fixture first writes a real save of 250 coins, so both suites
 * start with a file that an import could replace. A successful import changes the file but not the
 * running player, so the test must restart to see it, while a refused import must leave the
 * folder, the file and saving as they were.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "core/save/SaveTransfer.h"
#include "engine/DataFolder.h"
#include "tests/core/SaveFixture.h"

namespace {

namespace fs = std::filesystem;

// A saved player with 250 coins in an otherwise empty data folder.
class SaveTransferTest : public SaveFixture {
protected:
    // The folder is cleared before Load so that the player starts without old progress, and saved
    // last so that the save file holds the 250 coins.
    SaveTransferTest() {
        RemoveEverySave();
        Load().inventory.SetAmount(kCoins, 250);
        saves->Save();
    }
    ~SaveTransferTest() override { RemoveEverySave(); }

    // The prefix also matches copies such as sv.data.before-import-, which an import leaves
    // behind. The export file is compared by its full path instead, and other files in the folder
    // stay.
    static void RemoveEverySave() {
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(engine::DataFolder::Path(), ignored)) {
            if (entry.path().filename().string().starts_with("sv.data") ||
                entry.path() == SaveManager::ExportPath())
                fs::remove(entry.path(), ignored);
        }
    }

    // Sorted, so lists taken before and after an import can be compared directly; directory order
    // could differ between them.
    static std::vector<std::string> FilesInTheDataFolder() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(engine::DataFolder::Path()))
            names.push_back(entry.path().filename().string());
        std::ranges::sort(names);
        return names;
    }
};

TEST_F(SaveTransferTest, AnExportImportedLaterGivesTheSameRecordAndKeepsTheReplacedOne) {
    const std::string line = saves->ExportText();
    EXPECT_EQ(Read(SaveManager::ExportPath()), line + "\n");
    EXPECT_TRUE(line.starts_with(save_transfer::kPrefix));
    EXPECT_EQ(line.find('\n'), std::string::npos) << "one line";
    // Written while the player still has 250 coins. It is the reference for the restarted player,
    // since App::Player changes below.
    const std::string exported = SaveManager::WritePlayer(*App::Player);

    // Puts 9000 coins in the file, so the import has a different save to replace and keep a copy
    // of.
    App::Player->inventory.SetAmount(kCoins, 9000);
    saves->Save();
    std::string problem;
    // The spaces and the newline around the line are what pasting may add; they must not make it
    // invalid.
    ASSERT_TRUE(saves->Import("  " + line + "\n", problem)) << problem;
    EXPECT_FALSE(saves->Save()) << "the running player can't write over the import";

    // Only the restart loads the imported file; until then the running player still has 9000
    // coins.
    Player& restarted = Restart();
    EXPECT_EQ(restarted.inventory.GetAmount(kCoins), 250);
    EXPECT_EQ(SaveManager::WritePlayer(restarted), exported);
    const auto names = FilesInTheDataFolder();
    EXPECT_TRUE(std::ranges::any_of(names, [](const std::string& name) {
        return name.starts_with("sv.data.before-import-");
    })) << "the 9000 coins stay beside the save";
}

// A line that must be refused, with the name its test gets.
struct BadImport {
    const char* what;
    std::string line;
};

void PrintTo(const BadImport& bad, std::ostream* out) {
    *out << bad.what;
}

class BadImportTest : public SaveTransferTest, public ::testing::WithParamInterface<BadImport> {};

// The files are compared both by name and by content, so a stray copy is noticed as well as a
// changed save. Saving must still work, in contrast to the state after a successful import.
TEST_P(BadImportTest, IsRefusedWithAMessageAndChangesNothing) {
    const auto filesBefore = FilesInTheDataFolder();
    const auto saveBefore = Read(SaveManager::FilePath());

    std::string problem;
    EXPECT_FALSE(saves->Import(GetParam().line, problem));

    EXPECT_FALSE(problem.empty());
    EXPECT_EQ(FilesInTheDataFolder(), filesBefore);
    EXPECT_EQ(Read(SaveManager::FilePath()), saveBefore);
    EXPECT_TRUE(saves->Save()) << "the game goes on saving";
    EXPECT_EQ(App::Player->inventory.GetAmount(kCoins), 250);
}

// A good save of 40 coins, exported.
std::string Exported() {
    // The key and configID carry the same id. The 40 coins differ from the fixture's 250, so an
    // import that slipped through would change the save.
    const std::string id = std::to_string(SaveFixture::kCoins);
    return save_transfer::Encode(R"({"inventory":{"items":{")" + id + R"(":{"amount":40.0,"configID":)" + id +
                                 R"(,"level":1}}}})");
}

// The rows fail at different stages. Some aren't an export line at all, some are cut or altered
// after encoding, and those passed through Encode are intact lines whose content is no acceptable
// save.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadImportTest,
    ::testing::Values(BadImport{"Empty", " \n"}, BadImport{"Foreign", "my island: 40 coins"},
                      BadImport{"ANewerForm", "PELLORAN-SAVE-2.e30=.00000000"},
                      BadImport{"Truncated", Exported().substr(0, Exported().size() - 12)},
                      BadImport{"OneLetterChanged",
                                [] {
                                    // Flipping the lowest bit gives a neighbouring character, 'A'
                                    // (65) becoming '@' (64), for example. The length and the
                                    // prefix stay the same, so only a check of the content can
                                    // notice it.
                                    std::string line = Exported();
                                    line[save_transfer::kPrefix.size() + 3] ^= 1;
                                    return line;
                                }()},
                      BadImport{"NotASave", save_transfer::Encode("these are not the coins you seek")},
                      BadImport{"NestedTooDeep",
                                save_transfer::Encode(std::string(100000, '[') + std::string(100000, ']'))},
                      BadImport{"ADamagedAmount",
                                [] {
                                    // The text is decoded, changed and encoded again, so the line
                                    // itself is intact and the refusal has to come from the bare
                                    // NaN, which is not valid JSON.
                                    std::string line = Exported();
                                    const std::string save = *save_transfer::Decode(line).saveText;
                                    std::string damaged = save;
                                    damaged.replace(damaged.find("40.0"), 4, "NaN");
                                    return save_transfer::Encode(damaged);
                                }()}),
    [](const auto& test) { return std::string(test.param.what); });

}  // namespace
