// Saving and loading a late-game player. Such a player has about 260 records with some 1,400 saved values
// (80 buildings, 60 researches, 30 skills, 20 expeditions, 40 achievements, 30 items). Until every kind of
// record exists, the player is built from the kinds that do, to the same size: 223 inventory items (six
// values each) and 37 avatars (two each), 260 records and 1,412 values.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/App.h"
#include "core/Player.h"
#include "core/SaveManager.h"
#include "core/config/ConfigManager.h"
#include "core/config/ContentLoader.h"
#include "core/config/MasterConfig.h"
#include "core/data/Avatars.h"
#include "core/items/ItemConfig.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/headless/HeadlessBackend.h"
#include "presentation/PresentationContentTypes.h"
#include "presentation/scenes/GameplayScene.h"

namespace {

constexpr int kItems = 223;
constexpr int kAvatars = 37;
constexpr uint64_t kFirstItemId = 638400000000900001;
constexpr uint64_t kFirstAvatarId = 638400000000800001;

template <class TConfig>
int CountOf(const MasterConfig& master) {
    return static_cast<int>(std::ranges::count_if(
        master.configs, [](ScriptableConfig* config) { return dynamic_cast<TConfig*>(config); }));
}

// The shipped content, with more items and avatars until there are as many as the late-game player holds.
std::unique_ptr<MasterConfig> LateGameContent() {
    InstallGameContentTypes();
    std::unique_ptr<MasterConfig> master = ContentLoader::LoadFolder(ContentLoader::DefaultFolder()).master;
    if (!master) master = std::make_unique<MasterConfig>();
    for (int i = CountOf<ItemConfig>(*master); i < kItems; ++i) {
        auto item = std::make_unique<ItemConfig>();
        item->id = kFirstItemId + i;
        item->name = "Item " + std::to_string(i);
        master->Add(std::move(item));
    }
    for (int i = CountOf<AvatarConfig>(*master); i < kAvatars; ++i) {
        auto avatar = std::make_unique<AvatarConfig>();
        avatar->id = kFirstAvatarId + i;
        avatar->name = "Avatar " + std::to_string(i);
        master->Add(std::move(avatar));
    }
    return master;
}

// Every item held, with full-precision amounts of every magnitude a long game reaches, so that numbers cost
// what they will.
void PlayLateGame(Player& player) {
    int i = 0;
    for (ItemConfig* config : App::Configs->GetAll<ItemConfig>()) {
        Item* item = player.inventory.SetAmount(config->id, 1.0 / 3.0 * std::pow(10.0, i % 60) + i);
        if (item) item->level = 1 + i % 40;
        ++i;
    }
    for (auto& [id, avatar] : player.avatars.data) avatar.isBought = id % 3 == 0;
    player.adsWatched = 412;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

// The game running headless with a late-game player, saving into a data folder of its own.
class LateGame {
public:
    LateGame() : folder_((std::filesystem::temp_directory_path() / "pelloran-bench-save-XXXXXX").string()) {
        engine::log::SetQuiet(true);
        if (::mkdtemp(folder_.data())) ::setenv("PELLORAN_DATA_DIR", folder_.c_str(), 1);
        engine_ = std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessBackend>());
        GameplayScene::Register(LateGameContent());
        engine::SceneManager::Load(GameplayScene::kName);
        PlayLateGame(*App::Player);
        App::SaveManager->Save();
    }
    ~LateGame() {
        engine_->Shutdown();
        engine_.reset();
        std::filesystem::remove_all(folder_);
        engine::log::SetQuiet(false);
    }

    static double Records() {
        return static_cast<double>(App::Player->inventory.items.Size() + App::Player->avatars.data.Size());
    }
    static double FileBytes() {
        return static_cast<double>(std::filesystem::file_size(SaveManager::FilePath()));
    }

private:
    std::string folder_;
    std::unique_ptr<engine::Engine> engine_;
};

// The player converted to the file's text, as a save does before it writes.
void BM_SaveLateGamePlayerToText(benchmark::State& state) {
    LateGame game;
    for (auto _ : state) benchmark::DoNotOptimize(SaveManager::WritePlayer(*App::Player));
    state.counters["records"] = LateGame::Records();
    state.counters["file_bytes"] = LateGame::FileBytes();
}
BENCHMARK(BM_SaveLateGamePlayerToText)->Unit(benchmark::kMicrosecond);

// The whole save when the player leaves: text, backup, temporary file flushed to disk, rename.
void BM_SaveLateGamePlayerToDisk(benchmark::State& state) {
    LateGame game;
    for (auto _ : state) benchmark::DoNotOptimize(App::SaveManager->Save());
    state.counters["records"] = LateGame::Records();
    state.counters["file_bytes"] = LateGame::FileBytes();
}
BENCHMARK(BM_SaveLateGamePlayerToDisk)->Unit(benchmark::kMicrosecond);

// The file read and turned into a ready player, as at start-up.
void BM_LoadLateGamePlayerFromDisk(benchmark::State& state) {
    LateGame game;
    for (auto _ : state) {
        std::string error;
        benchmark::DoNotOptimize(SaveManager::ReadPlayer(ReadFile(SaveManager::FilePath()), error));
    }
    state.counters["records"] = LateGame::Records();
    state.counters["file_bytes"] = LateGame::FileBytes();
}
BENCHMARK(BM_LoadLateGamePlayerFromDisk)->Unit(benchmark::kMicrosecond);

}  // namespace
