/*
 * Checks the engine's frame loop and its end without a window: the hooks components receive, the
 * game time, pausing, quitting, the saved settings and work handed over from another thread. Probe
 * components write into records owned by the tests, because the components themselves are gone
 * once the scene is closed. The tests advance frames with Step or Run and then compare the counts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <thread>

#include "engine/DataFolder.h"
#include "engine/KeyValueStore.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/headless/HeadlessBackend.h"
#include "tests/support/HeadlessEngine.h"

namespace {

// Records the application hooks it receives where the test can still read them after the scene is gone.
class LifecycleProbe : public engine::Component {
public:
    // Owned by the test and held by reference in the probe, so it has to outlive the last hook the
    // engine calls.
    struct Record {
        int quits = 0;
        std::vector<bool> pauses;
    };
    explicit LifecycleProbe(Record& record) : record_(record) {}
    void OnApplicationQuit() override { ++record_.quits; }
    void OnApplicationPause(bool paused) override { record_.pauses.push_back(paused); }

private:
    Record& record_;
};

// Counts the frame hooks it uses; the counters outlive it.
struct HookCounts {
    int starts = 0;
    int updates = 0;
    int lateUpdates = 0;
};
// The three probes build on each other, each adding one hook: the first has Start, the second also
// LateUpdate, the third Update as well.
class StartsOnly : public engine::Component {
public:
    explicit StartsOnly(HookCounts& counts) : counts_(counts) {}

protected:
    void Start() override { ++counts_.starts; }

private:
    HookCounts& counts_;
};
class LateOnly : public StartsOnly {
public:
    explicit LateOnly(HookCounts& counts) : StartsOnly(counts), counts_(counts) {}

protected:
    void LateUpdate() override { ++counts_.lateUpdates; }

private:
    // The base keeps its own reference private, so each class stores another one to the same
    // counts.
    HookCounts& counts_;
};
class EveryFrame : public LateOnly {
public:
    explicit EveryFrame(HookCounts& counts) : LateOnly(counts), counts_(counts) {}

protected:
    void Update() override { ++counts_.updates; }

private:
    HookCounts& counts_;
};

using EngineFrameTest = HeadlessEngineTest;

TEST_F(EngineFrameTest, EachComponentGetsTheFrameHooksItUsesEveryFrameWhateverTheOthersUse) {
    HookCounts still;
    HookCounts late;
    HookCounts busy;
    auto& object = engine::SceneManager::CreateObject("Probes");
    object.AddComponent<StartsOnly>(still);
    object.AddComponent<LateOnly>(late);
    auto& every = object.AddComponent<EveryFrame>(busy);

    Step(5);
    // The frames are 5 + 2 + 3. The probe that stays enabled sees all 10, this one 5 + 3 = 8, and
    // enabling it again doesn't call Start a second time.
    every.SetEnabled(false);
    Step(2);
    every.SetEnabled(true);
    Step(3);

    EXPECT_EQ(still.starts, 1);
    EXPECT_EQ(late.starts, 1);
    EXPECT_EQ(late.lateUpdates, 10);
    EXPECT_EQ(busy.starts, 1);
    EXPECT_EQ(busy.updates, 8) << "every frame it was enabled";
    EXPECT_EQ(busy.lateUpdates, 8);
}

TEST_F(EngineFrameTest, GameTimeStartsAtZeroAndFollowsTheTimeScale) {
    Step();
    EXPECT_EQ(engine::Time::FrameCount(), 1);
    // The first frame counts as a frame but adds no time, so the 60 that follow end at exactly one
    // second.
    EXPECT_EQ(engine::Time::GameTime(), 0.0);
    Step(60);
    EXPECT_NEAR(engine::Time::GameTime(), 1.0, 1e-9);
    engine::Time::SetTimeScale(0.5f);
    Step(60);
    // 60 frames at half speed add 0.5 to the 1.0 before them, while the unscaled time gains a full
    // second.
    EXPECT_NEAR(engine::Time::GameTime(), 1.5, 1e-9);
    EXPECT_NEAR(engine::Time::UnscaledGameTime(), 2.0, 1e-9);
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 0.5f / 60);
}

TEST_F(EngineFrameTest, RunStopsAtTheFrameLimitAndQuitsOnce) {
    LifecycleProbe::Record record;
    engine::SceneManager::CreateObject("probe").AddComponent<LifecycleProbe>(record);
    engine->Run(5);
    // The probe must hear of the quit once over Run and this call together, and no scene may stay
    // loaded.
    engine->Shutdown();
    EXPECT_EQ(engine::Time::FrameCount(), 5);
    EXPECT_EQ(record.quits, 1);
    EXPECT_TRUE(engine::SceneManager::Loaded().empty());
}

TEST_F(EngineFrameTest, PauseAndQuitReachEveryActiveComponent) {
    LifecycleProbe::Record active;
    LifecycleProbe::Record inactive;
    engine::SceneManager::CreateObject("probe").AddComponent<LifecycleProbe>(active);
    auto& hidden = engine::SceneManager::CreateObject("hidden");
    hidden.AddComponent<LifecycleProbe>(inactive);
    // Switched off after the probe was added, so it is the inactive object that keeps the hooks
    // away and not a missing component.
    hidden.SetActive(false);
    engine->SetPaused(true);
    engine->SetPaused(false);
    EXPECT_EQ(active.pauses, (std::vector<bool>{true, false}));
    EXPECT_TRUE(inactive.pauses.empty());
    // Quit before the records go out of scope.
    engine->Shutdown();
    EXPECT_EQ(active.quits, 1);
    EXPECT_EQ(inactive.quits, 0);
}

// The settings a run changed are written when it quits; the next engine reads them from the data folder, so a
// folder emptied in between (the player cleared the app's storage) starts it with default settings.
TEST_F(EngineFrameTest, ANewEngineReadsTheSettingsAgainFromTheDataFolder) {
    engine::KeyValueStore::SetInt("volume", 3);
    // Destroying the engine is what writes the settings, so the file is looked for after this line
    // and removed before the next engine starts.
    engine.reset();
    const std::filesystem::path settings = engine::DataFolder::Path() / "settings.json";
    EXPECT_TRUE(std::filesystem::exists(settings)) << "the quit wrote the settings";
    std::filesystem::remove(settings);

    engine = std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessBackend>());

    EXPECT_FALSE(engine::KeyValueStore::HasKey("volume"));
}

TEST_F(EngineFrameTest, ActionsPostedFromAnotherThreadRunOnTheNextFrame) {
    int ran = 0;
    // The worker just queues the action. The counter is therefore changed on the main thread alone
    // and needs no lock.
    std::thread worker([&] { engine->PostToMainThread([&] { ++ran; }); });
    // Waiting here makes sure the action is queued before the frame. The count is still 0
    // afterwards, so posting didn't run it on the worker.
    worker.join();
    EXPECT_EQ(ran, 0);
    Step();
    EXPECT_EQ(ran, 1);
}

}  // namespace
