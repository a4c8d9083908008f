/*
 * Sets up, starts and tears down the whole game for tests that play it through the simulator. The
 * constructor loads the content, a test may then overwrite configurations, and StartGame moves the
 * master configuration out of the content into the gameplay scene. Overwrite therefore works only
 * before StartGame, and StartGame only once in a fixture.
 */
#include "tests/tools/SimulatedGame.h"

#include <memory>

#include "core/Events.h"
#include "core/config/ContentTypes.h"
#include "core/config/MasterConfig.h"
#include "core/rewards/PlayerProgress.h"
#include "economy/PlayerEconomy.h"
#include "economy/modifiers/EconomyInputs.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "presentation/scenes/GameplayScene.h"
#include "services/consent/GDRPConsent.h"
#include "tools/Simulator.h"

// The simulated player has accepted the privacy terms.
SimulatedGameTest::SimulatedGameTest(engine::HeadlessBackend::Visuals visuals) : HeadlessEngineTest(visuals) {
    GDRPConsent::Set(true);
    RegisterContentTypes();
    content = ContentLoader::LoadFolder(ContentLoader::DefaultFolder());
    EXPECT_EQ(content.error, "");
}

SimulatedGameTest::~SimulatedGameTest() {
    // The simulator belongs to a scene object, so it is stopped while the engine still stands. The
    // installed inputs go last, after everything in the scenes that could read them.
    if (simulator_) simulator_->StopSimulation();
    engine.reset();
    EconomyInputs::Install(nullptr);
    PlayerProgress::Install(nullptr);
}

void SimulatedGameTest::Overwrite(uint64_t id, const std::string& fields) {
    ASSERT_TRUE(content.master->dConfigs.at(id)->Overwrite(fields)) << fields;
}

void SimulatedGameTest::StartGame() {
    // A lambda that holds a unique_ptr can't be copied; the shared pointer around it makes the
    // builder copyable. The first build empties it.
    auto shared = std::make_shared<std::unique_ptr<MasterConfig>>(std::move(content.master));
    engine::SceneManager::Register(std::string(GameplayScene::kName), [shared](engine::Scene& scene) {
        GameplayScene::Build(scene, std::move(*shared));
    });
    InstallPlayerEconomy();
    engine::SceneManager::Load(GameplayScene::kName);
    bool islandOpen = false;
    auto opened = Events::OnLevelAnimationComplete.Add([&islandOpen] { islandOpen = true; });
    // The limit of 600 frames makes an intro that never ends fail the test instead of hanging it.
    for (int frame = 0; frame < 600 && !islandOpen; ++frame) Step();
    ASSERT_TRUE(islandOpen) << "the island's intro ends";
}

void SimulatedGameTest::RunUntilStopped(int mostFrames) {
    for (int frame = 0; frame < mostFrames && simulator().IsRunning(); ++frame) Step();
    ASSERT_FALSE(simulator().IsRunning()) << "the run stops within " << mostFrames << " frames";
}

// Looks the simulator up once and keeps the pointer. The gameplay scene must be loaded, because a
// simulator is created in it when none is found.
Simulator& SimulatedGameTest::simulator() {
    if (!simulator_) simulator_ = engine::SceneManager::FindObjectOfType<Simulator>(true);
    if (!simulator_) {
        simulator_ = &engine::SceneManager::Find(GameplayScene::kName)
                          ->CreateObject("Simulator")
                          .AddComponent<Simulator>();
    }
    return *simulator_;
}
