#include "core/SaveManager.h"

#include <exception>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

#include "core/App.h"
#include "core/Epoch.h"
#include "core/Log.h"
#include "core/Player.h"
#include "core/config/ConfigManager.h"
#include "core/config/ContentLoader.h"
#include "core/config/GameConfig.h"
#include "core/rewards/Reward.h"
#include "core/save/SaveText.h"
#include "engine/Application.h"
#include "engine/DataFolder.h"
#include "engine/KeyValueStore.h"
#include "engine/Time.h"

namespace {

constexpr std::string_view kUnreadableWarning = "Can't deserialize save data";

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream text;
    text << stream.rdbuf();
    if (stream.bad()) return std::nullopt;
    return std::move(text).str();
}

// A name beside the file that no earlier kept-aside file has, so that none is ever overwritten.
std::filesystem::path KeptAsideName(const std::filesystem::path& file) {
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
        Log::Err("[SaveManager] Can't keep the unreadable " + file.string() + " aside: " + failure.message());
    } else {
        Log::Wrn("[SaveManager] The unreadable save is kept as " + aside.string());
    }
}

}  // namespace

SaveManager::SaveManager() = default;

SaveManager::~SaveManager() {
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

std::unique_ptr<Player> SaveManager::ReadPlayer(std::string_view text, std::string& error) {
    auto player = std::make_unique<Player>();
    save::ReadResult read = save::FromText(text, field::SlotOf(*player));
    if (!read.error.empty()) {
        error = read.error;
        return nullptr;
    }
    for (const std::string& path : read.repairedFields) {
        Log::Wrn("[SaveManager] " + path +
                 " was not a number in the save; it starts again from its initial value");
    }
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
    if (engine::KeyValueStore::HasKey(kLegacyPlayerKey)) {
        if (auto preset = LoadLegacyPreset()) {
            Adopt(std::move(preset));
        } else {
            StartNewPlayer();
        }
        return;
    }
    for (const auto& file : {FilePath(), BackupPath()}) {
        if (auto player = LoadFile(file)) {
            fileIsGood_ = file == FilePath();
            if (!fileIsGood_) Log::Wrn("[SaveManager] The player was loaded from the backup save");
            Adopt(std::move(player));
            return;
        }
    }
    StartNewPlayer();
}

std::unique_ptr<Player> SaveManager::LoadLegacyPreset() {
    engine::KeyValueStore::DeleteAll();
    engine::KeyValueStore::Save();
    std::optional<std::string> preset = oldPlayerSave;
    if (preset->empty()) preset = ReadWholeFile(ShippedPresetPath());
    std::string error = "the shipped preset player can't be read";
    std::unique_ptr<Player> player = preset ? ReadPlayer(*preset, error) : nullptr;
    if (!player) Log::Wrn(std::string(kUnreadableWarning) + ": " + error);
    return player;
}

std::unique_ptr<Player> SaveManager::LoadFile(const std::filesystem::path& file) {
    std::error_code failure;
    if (!std::filesystem::exists(file, failure)) return nullptr;
    std::optional<std::string> text = ReadWholeFile(file);
    std::string error = "the file can't be read";
    std::unique_ptr<Player> player = text ? ReadPlayer(*text, error) : nullptr;
    if (player) return player;
    Log::Wrn(std::string(kUnreadableWarning) + ": " + file.filename().string() + ": " + error);
    KeepAside(file);
    return nullptr;
}

void SaveManager::StartNewPlayer() {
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
    player_ = std::move(player);
    App::Player = player_.get();
}

void SaveManager::Update() {
    const GameConfig* game = App::Configs ? App::Configs->Get<GameConfig>() : nullptr;
    if (!autosave || !game) return;
    // Real time: a faster game clock (a time skip, the simulator's speed) doesn't save more often.
    sinceLastSave_ += engine::Time::UnscaledDeltaTime();
    if (sinceLastSave_ >= game->AutosaveInterval()) Save();
}

bool SaveManager::Save() {
    sinceLastSave_ = 0;
    if (isClearingData) return false;
    const bool written = App::Player && WriteFile(*App::Player);
    engine::KeyValueStore::Save();
    return written;
}

bool SaveManager::WriteFile(Player& player) {
    std::string text;
    try {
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
    fileIsGood_ = true;
    return true;
}

// The current file becomes the backup through a link (no copy), falling back to a copy where links aren't
// possible; it takes the backup's place by a rename, so a crash leaves the old backup or the new one.
void SaveManager::BackUpCurrentFile() {
    if (!fileIsGood_) return;
    const std::filesystem::path staged = BackupPath().string() + ".tmp";
    std::error_code failure;
    std::filesystem::remove(staged, failure);
    std::filesystem::create_hard_link(FilePath(), staged, failure);
    if (failure) {
        failure.clear();
        std::filesystem::copy_file(FilePath(), staged, failure);
    }
    if (!failure) std::filesystem::rename(staged, BackupPath(), failure);
    if (failure) Log::Wrn("[SaveManager] The previous save can't be kept as a backup: " + failure.message());
}

void SaveManager::DeleteAll() {
    std::error_code failure;
    for (const auto& file : {FilePath(), BackupPath()}) std::filesystem::remove(file, failure);
}

void SaveManager::ToJson() {
    if (App::Player) engine::Application::SetClipboardText(WritePlayer(*App::Player));
}
