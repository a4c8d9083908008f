#pragma once

#include <cstdint>
#include <string>

#include "core/config/ContentLoader.h"
#include "tests/support/HeadlessEngine.h"

class Simulator;

// The whole game on the shipped content, started headless on the manual clock with a new player, its
// island open, and the simulator of the gameplay scene ready to run.
class SimulatedGameTest : public HeadlessEngineTest {
protected:
    static constexpr uint64_t kBalance = 638400000000005001;
    static constexpr uint64_t kCoins = 638400000000002001;
    static constexpr uint64_t kFishingHut = 638400000000003001;
    static constexpr uint64_t kCoconutGrove = 638400000000003002;

    explicit SimulatedGameTest(
        engine::HeadlessBackend::Visuals visuals = engine::HeadlessBackend::Visuals::AsInWindow);
    ~SimulatedGameTest() override;

    // Changes a configuration before the game starts, as the remote service would.
    void Overwrite(uint64_t id, const std::string& fields);
    // Builds the gameplay scene and runs frames until the island's intro has ended.
    void StartGame();
    // Runs frames until the simulator stops, at most that many.
    void RunUntilStopped(int mostFrames);

    Simulator& simulator();

    ContentLoadResult content;

private:
    Simulator* simulator_ = nullptr;
};
