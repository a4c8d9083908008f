#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

#include "core/App.h"
#include "core/GM.h"
#include "core/Player.h"
#include "core/config/ConfigManager.h"
#include "economy/balance/BalanceConfig.h"
#include "economy/generators/GeneratorComponent.h"
#include "economy/generators/GeneratorsManager.h"
#include "engine/DataFolder.h"
#include "engine/remote/RemoteConfig.h"
#include "presentation/buildings/BuildingComponent.h"
#include "tests/support/WholeGameTest.h"

namespace {

constexpr uint64_t kFishingHut = 638400000000003001;
constexpr uint64_t kCoins = 638400000000002001;

// The running game receives remote values after its buildings have read their balance.
class RemoteTuningInGameTest : public WholeGameTest {
protected:
    static double Coins() { return App::Player->inventory.GetAmount(kCoins); }
    static GeneratorComponent& Hut() {
        for (BuildingComponent* building : GM::Buildings().list) {
            if (building->Config() && building->Config()->id == kFishingHut)
                return *building->generatorComponent;
        }
        ADD_FAILURE() << "the first island has no fishing hut";
        return *GM::Buildings().list.front()->generatorComponent;
    }

    // Collects the hut once its store is full and returns what the collect paid.
    double CollectAFullCycle() {
        GeneratorComponent& hut = Hut();
        for (int frame = 0; frame < 60 * 30 && hut.ProducedAmount() <= 0; ++frame) Step();
        const double before = Coins();
        hut.TryCollect();
        StepSeconds(1);
        return Coins() - before;
    }

    // The remote values arrive from a file, through the fetch the game makes at start.
    void FetchRemoteValues(const nlohmann::json& document) {
        const auto path = engine::DataFolder::Path() / "remote.json";
        std::ofstream(path) << document.dump();
        MasterConfig& master = *App::Configs->masterConfig;
        master.SetRemoteConfig(
            std::make_unique<engine::RemoteConfig>(engine::RemoteConfigSettings{path.string()}));
        master.FetchDataAsync();
        for (int i = 0; i < 5000 && !logs.Contains("Configs updated"); ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(logs.Contains("Configs updated"));
    }
};

TEST_F(RemoteTuningInGameTest, ARemoteChangeOfABuildingsProductionIsPaidByTheNextCollect) {
    // No tutorial reward comes between the collects.
    CompleteTutorial();
    ASSERT_TRUE(App::Player->generators.Buy(kFishingHut, true));
    const double authored = App::balance->Generator(kFishingHut)->productionPerCycle;
    ASSERT_DOUBLE_EQ(CollectAFullCycle(), authored);

    nlohmann::json balance = nlohmann::json::parse(App::balance->JsonText());
    for (auto& record : balance["generators"]) {
        if (record["id"] == kFishingHut) record["productionPerCycle"] = authored * 250;
    }
    FetchRemoteValues({{std::to_string(App::balance->id), balance.dump()}});
    // A cycle that ended before the values arrived was produced under the authored numbers.
    Hut().TryCollect();

    EXPECT_DOUBLE_EQ(CollectAFullCycle(), authored * 250);
}

}  // namespace
