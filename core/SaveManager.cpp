/*
 * Turns save text into the running player and back, and decides which file on disk may be
 * replaced. Load picks a source (legacy preset, save, backup or new player) and passes the result
 * to Adopt, which publishes it as App::Player; Update then calls Save at each autosave interval.
 * Three pieces of state guard the files: fileIsGood_ lets the current file become the backup,
 * savingBlocked_ stops writes for the rest of the run, and isClearingData stops them until the
 * next Load. Import writes a checked text straight to the save file and leaves the running player
 * as it is.
 */
#include "core/SaveManager.h"

#include <exception>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "core/App.h"
#include "core/Epoch.h"
#include "core/Log.h"
#include "core/Player.h"
#include "core/config/ConfigManager.h"
#include "core/config/ContentLoader.h"
#include "core/config/GameConfig.h"
#include "core/rewards/Reward.h"
#include "core/save/SaveFileRead.h"
#include "core/save/SaveText.h"
#include "core/save/SaveTransfer.h"
#include "engine/Application.h"
#include "engine/DataFolder.h"
#include "engine/FileReading.h"
#include "engine/KeyValueStore.h"
#include "engine/Time.h"

namespace {

constexpr std::string_view kUnreadableWarning = "Can't deserialize save data";

void LogRepairs(const save::SaveRead& read, const std::filesystem::path& file) {
    for (const std::string& path : read.repairedFields) {
        Log::Wrn("[SaveManager] " + file.filename().string() + ": " + path +
                 " was not a number; it starts again from its initial value");
    }
}

// Files a save killed halfway leaves behind; the save beside them is the last one that finished.
void RemoveLeftoverTemporaryFiles() {
    for (const auto& file : {SaveManager::FilePath(), SaveManager::BackupPath()}) {
        const std::filesystem::path temporary = file.string() + ".tmp";
        std::error_code failure;
        // Removing a file that isn't there returns false without an error, so an ordinary start
        // logs nothing.
        if (std::filesystem::remove(temporary, failure)) {
            Log::Wrn("[SaveManager] Removed " + temporary.filename().string() +
                     ", left by a save that didn't finish");
        }
    }
}

// A name beside the file that no earlier kept-aside file has, so that none is ever overwritten.
std::filesystem::path KeptAsideName(const std::filesystem::path& file) {
    // At timestamp 1000 the save becomes "sv.data.unreadable-1000"; if that name is taken, "-2" is
    // appended, then "-3" and so on.
    const std::string stem = file.string() + ".unreadable-" + std::to_string(Epoch::Timestamp());
    std::filesystem::path candidate = stem;
    std::error_code failure;
    for (int copy = 2; std::filesystem::exists(candidate, failure); ++copy) {
        candidate = stem + "-" + std::to_string(copy);
    }
    return candidate;
}

void KeepAside(const std::filesystem::path& file) {
    const std::filesystem::path aside = KeptAsideName(file);
    std::error_code failure;
    std::filesystem::rename(file, aside, failure);
    if (failure) {
        Log::Err("[SaveManager] Can't keep " + file.string() + " aside: " + failure.message());
    } else {
        Log::Wrn("[SaveManager] The save is kept aside as " + aside.string());
    }
}

}  // namespace

// Defined here, like the destructor, because player_ needs the complete Player type, which the
// header only declares.
SaveManager::SaveManager() = default;

SaveManager::~SaveManager() {
    // The global pointer is cleared only while it still points to this manager's player; one set
    // by someone else stays.
    if (App::Player == player_.get()) App::Player = nullptr;
}

std::filesystem::path SaveManager::FilePath() {
    return engine::DataFolder::Path() / "sv.data";
}

std::filesystem::path SaveManager::BackupPath() {
    return engine::DataFolder::Path() / "sv.data.bak";
}

std::filesystem::path SaveManager::ShippedPresetPath() {
    return ContentLoader::DefaultFolder() / "presets" / "legacy-player.sav";
}

std::unique_ptr<Player> SaveManager::ReadPlayer(std::string_view text, std::string& error,
                                                std::vector<std::string>* repairedFields) {
    // The text is read into a fully constructed player, so a failure partway discards that object
    // and leaves the running player alone.
    auto player = std::make_unique<Player>();
    save::ReadResult read = save::FromText(text, field::SlotOf(*player));
    if (!read.error.empty()) {
        error = read.error;
        return nullptr;
    }
    if (repairedFields) {
        *repairedFields = std::move(read.repairedFields);
    } else {
        for (const std::string& path : read.repairedFields) {
            Log::Wrn("[SaveManager] " + path +
                     " was not a number in the save; it starts again from its initial value");
        }
    }
    // Stale records go before Initialize, which then corrects and starts only what remains.
    player->RemoveDataWithoutConfig();
    player->Initialize();
    return player;
}

std::string SaveManager::WritePlayer(Player& player) {
    // The day is settled before anything is written, so the whole text describes one day.
    player.GlobalResetTimestamp();
    return save::ToText(field::SlotOf(player));
}

void SaveManager::Load() {
    // A new run saves again, whatever the last one was doing when it quit.
    isClearingData = false;
    RemoveLeftoverTemporaryFiles();
    if (engine::KeyValueStore::HasKey(kLegacyPlayerKey)) {
        std::error_code failure;
        // symlink_status looks at the link itself, so a link whose target is missing still counts
        // as a save and keeps the preset from replacing it.
        const bool hasSave = std::filesystem::exists(std::filesystem::symlink_status(FilePath(), failure)) ||
                             std::filesystem::exists(std::filesystem::symlink_status(BackupPath(), failure));
        if (!hasSave) {
            if (auto preset = LoadLegacyPreset()) {
                Adopt(std::move(preset));
            } else {
                StartNewPlayer();
            }
            return;
        }
        // The key outlived the scheme it belonged to: the save is the player's, the preset would replace it.
        Log::Wrn(
            "[SaveManager] The settings still hold the legacy player key; the save is kept and the key "
            "dropped");
        engine::KeyValueStore::DeleteKey(kLegacyPlayerKey);
    }
    LoadSaveOrBackup();
}

void SaveManager::LoadSaveOrBackup() {
    using Outcome = save::SaveRead::Outcome;
    // A clean save ends the search at once, and the backup isn't even read.
    save::SaveRead current = save::ReadSave(FilePath());
    if (current.outcome == Outcome::Clean) {
        fileIsGood_ = true;
        Adopt(std::move(current.player));
        return;
    }
    save::SaveRead backup = save::ReadSave(BackupPath());
    for (const save::SaveRead* read : {&current, &backup}) {
        // One file that can't be opened blocks saving even when the other loads: with the save
        // locked and a clean backup, the backup's player is played but nothing is written.
        if (read->outcome == Outcome::CannotOpen) BlockSaving(read->error);
    }
    if (current.outcome == Outcome::Unreadable) {
        Log::Wrn(std::string(kUnreadableWarning) + ": " + current.error);
        // Moved away before play starts, because the next save writes to this same path.
        KeepAside(FilePath());
    }
    if (backup.outcome == Outcome::Unreadable) {
        Log::Wrn(std::string(kUnreadableWarning) + ": " + backup.error);
        KeepAside(BackupPath());
    }

    if (backup.outcome == Outcome::Clean) {
        if (current.outcome == Outcome::Repaired) {
            // A clean backup is a truer player than a repaired save; the damaged one stays for a closer look.
            LogRepairs(current, FilePath());
            Log::Wrn("[SaveManager] The save needed repair and the backup didn't: the backup is loaded");
            KeepAside(FilePath());
        }
        Log::Wrn("[SaveManager] The player was loaded from the backup save");
        // fileIsGood_ stays false here, so the next save writes "sv.data" without replacing the
        // backup this player came from.
        Adopt(std::move(backup.player));
        return;
    }
    // The save is tried before the backup, so it wins when both needed repair.
    for (auto& [read, file] : {std::pair{&current, FilePath()}, std::pair{&backup, BackupPath()}}) {
        if (read->outcome != Outcome::Repaired) continue;
        LogRepairs(*read, file);
        fileIsGood_ = file == FilePath();
        if (!fileIsGood_) Log::Wrn("[SaveManager] The player was loaded from the backup save");
        Adopt(std::move(read->player));
        return;
    }
    // Reached when neither file gave a player, as on a first start. If saving was blocked above,
    // this new player lasts for the run only.
    StartNewPlayer();
}

void SaveManager::BlockSaving(const std::string& reason) {
    // Save and Import test this string for emptiness, so the reason must not be empty. Nothing
    // clears it during the run.
    savingBlocked_ = reason;
    Log::Err("[SaveManager] A save is there but can't be read (" + reason +
             "). It is left untouched and this run saves nothing; start the game again once it can be read");
}

std::unique_ptr<Player> SaveManager::LoadLegacyPreset() {
    // This drops all stored settings along with the legacy key, and the write follows at once, so
    // the next start doesn't take the preset path again even if the preset turns out to be
    // unreadable.
    engine::KeyValueStore::DeleteAll();
    engine::KeyValueStore::Save();
    std::string preset = oldPlayerSave;
    std::string error;
    if (preset.empty()) {
        engine::FileText shipped = engine::ReadRegularFile(ShippedPresetPath());
        preset = std::move(shipped.text);
        error = shipped.error;
    }
    // A failed file read has already filled error, so parsing is skipped and the warning below
    // gives the read's reason.
    std::unique_ptr<Player> player = error.empty() ? ReadPlayer(preset, error) : nullptr;
    if (!player) Log::Wrn(std::string(kUnreadableWarning) + ": " + error);
    return player;
}

void SaveManager::StartNewPlayer() {
    // The player is adopted before the rewards run, since Execute is given no player to act on.
    // Initialize comes after them, so it works on the record with the starting items in it.
    Adopt(std::make_unique<Player>());
    const GameConfig* game = App::Configs ? App::Configs->Get<GameConfig>() : nullptr;
    if (!game) {
        Log::Wrn("[SaveManager] There is no game configuration: the new player starts with nothing");
    } else {
        for (const auto& reward : game->startingItems) {
            if (reward) reward->Execute();
        }
    }
    player_->Initialize();
}

void SaveManager::Adopt(std::unique_ptr<Player> player) {
    // player_ owns the record and App::Player only borrows it. The assignment destroys the
    // previous player, so pointers kept into that one are no longer valid.
    player_ = std::move(player);
    App::Player = player_.get();
}

void SaveManager::Update() {
    if (!autosave) return;
    // The configuration is looked up again only when the registry pointer changes, which avoids a
    // lookup each frame.
    if (gameFrom_ != App::Configs) {
        gameFrom_ = App::Configs;
        game_ = App::Configs ? App::Configs->Get<GameConfig>() : nullptr;
    }
    const GameConfig* game = game_;
    if (!game) return;
    // Real time: a faster game clock (a time skip, the simulator's speed) doesn't save more often.
    sinceLastSave_ += engine::Time::UnscaledDeltaTime();
    if (sinceLastSave_ >= game->AutosaveInterval()) Save();
}

bool SaveManager::Save() {
    // Reset before any check, so a save that fails or is refused is tried again after a full
    // interval rather than on the next frame.
    sinceLastSave_ = 0;
    if (isClearingData) return false;
    if (!savingBlocked_.empty()) {
        Log::Err("[SaveManager] Not saved: a save that can't be read is in the way (" + savingBlocked_ + ")");
        // A blocked player save doesn't hold back the settings, which are stored separately. While
        // isClearingData is set, neither is written.
        engine::KeyValueStore::Save();
        return false;
    }
    const bool written = App::Player && WriteFile(*App::Player);
    engine::KeyValueStore::Save();
    return written;
}

bool SaveManager::WriteFile(Player& player) {
    std::string text;
    try {
        // The text is complete before any file is touched, so a failure here leaves both the save
        // and its backup as they were.
        text = WritePlayer(player);
    } catch (const std::exception& failure) {
        Log::Err("[SaveManager] " + std::string(failure.what()));
        return false;
    }
    BackUpCurrentFile();
    std::string error;
    if (!engine::WriteFileAtomically(FilePath(), text, error)) {
        Log::Err("[SaveManager] " + error);
        return false;
    }
    // From now on this file may become the backup, even if the run began without a good save.
    fileIsGood_ = true;
    return true;
}

// The current file becomes the backup through a link (no copy), falling back to a copy where links aren't
// possible; it takes the backup's place by a rename, so a crash leaves the old backup or the new one.
void SaveManager::BackUpCurrentFile() {
    // Without this check, a save that this run neither read nor wrote could push out a good
    // backup.
    if (!fileIsGood_) return;
    const std::filesystem::path staged = BackupPath().string() + ".tmp";
    std::error_code failure;
    // A leftover staged file would make both the link and the copy fail. An error from this
    // removal doesn't matter, as the next call sets failure afresh.
    std::filesystem::remove(staged, failure);
    // The link shares the current file's contents. It keeps the old save only because the write
    // that follows replaces the file instead of writing into it.
    std::filesystem::create_hard_link(FilePath(), staged, failure);
    if (failure) {
        failure.clear();
        std::filesystem::copy_file(FilePath(), staged, failure);
    }
    if (!failure) std::filesystem::rename(staged, BackupPath(), failure);
    // Only a warning: the new save is still written when the backup can't be made.
    if (failure) Log::Wrn("[SaveManager] The previous save can't be kept as a backup: " + failure.message());
}

std::filesystem::path SaveManager::ExportPath() {
    return engine::DataFolder::Path() / "save-export.txt";
}

std::string SaveManager::ExportText() {
    if (!App::Player) return {};
    const std::string line = save_transfer::Encode(WritePlayer(*App::Player));
    std::string error;
    // A failed write is only logged, and the caller still gets the line. The line break goes into
    // the file alone.
    if (!engine::WriteFileAtomically(ExportPath(), line + "\n", error)) Log::Wrn("[SaveManager] " + error);
    return line;
}

bool SaveManager::Import(std::string_view line, std::string& problem) {
    const save_transfer::Decoded decoded = save_transfer::Decode(line);
    if (!decoded.saveText) {
        problem = decoded.problem;
        return false;
    }
    std::string error;
    std::vector<std::string> repaired;
    // The player built here is discarded at once; it only proves that the text loads. What gets
    // written later is the decoded text itself.
    if (!ReadPlayer(*decoded.saveText, error, &repaired)) {
        Log::Wrn("[SaveManager] Import refused: " + error);
        problem = "The save in this text can't be played by this version of the game.";
        return false;
    }
    // Stricter than Load, which accepts a repaired save when there is nothing better.
    if (!repaired.empty()) {
        problem = "The save in this text holds damaged values (" + repaired.front() + ").";
        return false;
    }
    if (!savingBlocked_.empty() || isClearingData) {
        problem = "The game can't save right now, so nothing was imported.";
        return false;
    }
    if (App::Player) {
        const std::filesystem::path kept =
            FilePath().string() + ".before-import-" + std::to_string(Epoch::Timestamp());
        // Written from the player in memory, so progress since the last autosave is kept too.
        if (!engine::WriteFileAtomically(kept, WritePlayer(*App::Player), error)) {
            Log::Err("[SaveManager] " + error);
            problem = "The current save can't be kept, so nothing was imported.";
            return false;
        }
        Log::Msg("[SaveManager] The save before the import is kept as " + kept.string());
    }
    // The save being replaced becomes the backup, provided this run read or wrote it.
    BackUpCurrentFile();
    if (!engine::WriteFileAtomically(FilePath(), *decoded.saveText, error)) {
        Log::Err("[SaveManager] " + error);
        problem = "The imported save can't be written, so nothing changed.";
        return false;
    }
    // The running player must not write over the imported save before the next start reads it.
    isClearingData = true;
    return true;
}

void SaveManager::DeleteAll() {
    std::error_code failure;
    // Missing files are no error here. A running game would write the save again at its next
    // autosave unless isClearingData is set.
    for (const auto& file : {FilePath(), BackupPath()}) std::filesystem::remove(file, failure);
}

void SaveManager::ToJson() {
    // Taking the text can change the player: WritePlayer first takes a daily reset that is due and
    // so raises its event.
    if (App::Player) engine::Application::SetClipboardText(WritePlayer(*App::Player));
}
