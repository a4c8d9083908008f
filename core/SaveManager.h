#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/MonoBase.h"

class ConfigManager;
class GameConfig;
class Player;

// Loads the player record at start-up and writes it to "sv.data" in the data folder, so that no crash, full
// disk or damaged file loses a player's progress: every write replaces the file atomically, the previous
// good save stays beside it as a backup, and an unreadable file is kept aside under a new name. A save that
// is there but can't be opened is never replaced: that run saves nothing.
class SaveManager : public MonoBase {
public:
    // The settings key under which the earliest versions of the game kept the player.
    static constexpr std::string_view kLegacyPlayerKey = "player001";
    // While set (the debug panel clears the data and quits, or plays a simulator run), saving does nothing,
    // until the game loads its player at the next start.
    static inline bool isClearingData = false;

    // The preset player text given to players who still have the legacy key; the shipped preset when empty.
    std::string oldPlayerSave;
    // Whether a running game saves every GameConfig autosave interval of play. The balance simulator turns it
    // off: its runs are saved when a session ends.
    bool autosave = true;

    SaveManager();
    ~SaveManager() override;

    // Makes App::Player the saved player: the legacy preset, the save file, its backup, or a new player.
    void Load();
    // Writes App::Player and the settings. False (with an error in the log) when the player wasn't written;
    // the last good file is then untouched and the game goes on.
    bool Save();
    // Whether this run writes no save, because a save is there that couldn't be opened.
    bool SavingBlocked() const { return !savingBlocked_.empty(); }
    // The running player's save as one line of text (save_transfer), also written to "save-export.txt" in
    // the data folder; empty when there is no player.
    std::string ExportText();
    // Replaces the save with the one in the line. The line is checked whole first (its form and checksum,
    // then the save by the loading rules, with no value needing repair); a line that fails changes nothing
    // and `problem` says why in the player's words. Otherwise the running player is kept beside the save as
    // "sv.data.before-import-<time>", the imported save takes its place, and this run saves nothing more:
    // the next start plays the imported save.
    bool Import(std::string_view line, std::string& problem);
    static std::filesystem::path ExportPath();
    // Deletes the save file and its backup; files kept aside stay.
    static void DeleteAll();
    // Puts the text of App::Player on the clipboard, for looking into a player's state.
    void ToJson();

    // Builds a player from a save text by the loading rules and initialises it; nullptr (and the reason in
    // error) when the text can't be read. The paths of values that had to be repaired go to repairedFields
    // when given, otherwise to the log.
    static std::unique_ptr<Player> ReadPlayer(std::string_view text, std::string& error,
                                              std::vector<std::string>* repairedFields = nullptr);
    // The text Save writes for the player. A daily reset that has passed is taken first, so its effects are
    // in the text.
    static std::string WritePlayer(Player& player);

    static std::filesystem::path FilePath();
    static std::filesystem::path BackupPath();
    // Where the preset player for the legacy key is shipped.
    static std::filesystem::path ShippedPresetPath();

protected:
    void Update() override;

private:
    // The preset player for the legacy key (the key-value store is cleared first); nullptr when unreadable.
    std::unique_ptr<Player> LoadLegacyPreset();
    // The save or its backup, whichever reads best; a new player when neither reads.
    void LoadSaveOrBackup();
    // Stops this run from writing anything over a save it couldn't open, and says so.
    void BlockSaving(const std::string& reason);
    // A new player with the game's starting items, granted once, here and nowhere else.
    void StartNewPlayer();
    void Adopt(std::unique_ptr<Player> player);
    // Writes the player's text over the file, keeping the previous good file as the backup.
    bool WriteFile(Player& player);
    void BackUpCurrentFile();

    std::unique_ptr<Player> player_;
    // Whether "sv.data" holds a save this run read or wrote, and so may become the backup.
    bool fileIsGood_ = false;
    // Why this run writes no save (a save is there that couldn't be opened); empty when it saves.
    std::string savingBlocked_;
    // Seconds of play, in real time, since the last save.
    float sinceLastSave_ = 0;
    // Where the autosave interval is read (a remote value changes it in place), and the registry it came
    // from.
    const GameConfig* game_ = nullptr;
    const ConfigManager* gameFrom_ = nullptr;
};
