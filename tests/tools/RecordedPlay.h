#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/tools/SimulatedGame.h"

// One seeded simulated play of the whole game, from a new player in a data folder of its own, recording the
// player's record as its save file would hold it. Two plays that must credit alike compare their records.
class RecordedPlay : public SimulatedGameTest {
public:
    explicit RecordedPlay(
        engine::HeadlessBackend::Visuals visuals = engine::HeadlessBackend::Visuals::AsInWindow);
    ~RecordedPlay() override;
    void TestBody() override {}

    // The record when the simulation starts and after each of the simulated minutes. The setup runs once the
    // game has started, before the simulation does.
    std::vector<std::string> RecordEveryMinute(const std::string& folderName, uint64_t seed, int minutes,
                                               const std::function<void()>& setup = {});

private:
    std::string testFolder_;
};
