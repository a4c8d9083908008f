// The return computation of offline income for a short and a very long absence: its cost must not grow with
// the time away. The game runs headless with the shipped content; 80 buildings of whole production cycles
// stand in for the island's, so that a late-game island is measured without playing one.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/Epoch.h"
#include "core/Events.h"
#include "core/Player.h"
#include "core/config/ContentLoader.h"
#include "core/config/MasterConfig.h"
#include "economy/offline/OfflineProduction.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/headless/HeadlessBackend.h"
#include "presentation/PresentationContentTypes.h"
#include "presentation/scenes/GameplayScene.h"

namespace {

constexpr int kBuildings = 80;

// Buildings that count whole cycles into their timers, as the island's buildings do.
class EightyBuildings : public OfflineProduction {
public:
    EightyBuildings() {
        for (int i = 0; i < kBuildings; ++i) buildings_.push_back({10.0 * (i + 1), 3.0 + i, 0});
    }

    std::vector<BuildingIncome> CalculateProducedAmountInTime(int seconds) override {
        std::vector<BuildingIncome> parts;
        for (Building& building : buildings_) {
            const double elapsed = building.timer + seconds;
            const double cycles = std::floor(elapsed / building.cycleSeconds);
            building.timer = elapsed - cycles * building.cycleSeconds;
            parts.push_back({parts.size() + 1, cycles * building.incomePerCycle});
        }
        return parts;
    }

private:
    struct Building {
        double incomePerCycle;
        double cycleSeconds;
        double timer;
    };
    std::vector<Building> buildings_;
};

// The game running headless with a player whose island has opened, in a data folder of its own.
class ReturningPlayer {
public:
    ReturningPlayer()
        : folder_((std::filesystem::temp_directory_path() / "pelloran-bench-offline-XXXXXX").string()) {
        engine::log::SetQuiet(true);
        if (::mkdtemp(folder_.data())) ::setenv("PELLORAN_DATA_DIR", folder_.c_str(), 1);
        engine_ = std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessBackend>());
        InstallGameContentTypes();
        GameplayScene::Register(ContentLoader::LoadFolder(ContentLoader::DefaultFolder()).master);
        engine::SceneManager::Load(GameplayScene::kName);
        OfflineProduction::Install(std::make_unique<EightyBuildings>());
        App::Player->tutorial.CompleteAll();
        // The last storage stage holds a whole day, so that the two absences count different times.
        OfflineIncome& storage = App::Player->offlineIncome;
        if (storage.Config()) storage.level = storage.Config()->StageCount() - 1;
        Events::OnAppPaused.Raise(false);
        Events::OnLevelAnimationComplete.Raise();
    }
    ~ReturningPlayer() {
        OfflineProduction::Install(nullptr);
        engine_->Shutdown();
        engine_.reset();
        std::filesystem::remove_all(folder_);
        engine::log::SetQuiet(false);
    }

    // The player comes back after the absence.
    static void Return(int seconds) {
        App::Player->offlineIncome.lastTimeOnlineTimestamp = Epoch::Timestamp() - seconds;
        Events::OnAppPaused.Raise(false);
    }

private:
    std::string folder_;
    std::unique_ptr<engine::Engine> engine_;
};

void BM_OfflineReturn(benchmark::State& state) {
    ReturningPlayer game;
    const int seconds = static_cast<int>(state.range(0));
    for (auto _ : state) {
        ReturningPlayer::Return(seconds);
        benchmark::DoNotOptimize(App::Player->offlineIncome.TotalAmountProducedOffline());
    }
}
BENCHMARK(BM_OfflineReturn)->Arg(3600)->Arg(30 * 86400)->ArgName("secondsAway");

}  // namespace
