/*
 * Runs one seeded game in a subfolder of the test's data folder and turns the player's record into
 * text at the start and after each minute. PELLORAN_DATA_DIR points to the subfolder during the
 * play, and the destructor puts it back, so the next play's folder lands beside this one and not
 * inside it.
 */
#include "tests/tools/RecordedPlay.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>

#include "core/App.h"
#include "core/MRnd.h"
#include "core/Player.h"
#include "core/config/Fields.h"
#include "core/save/SaveText.h"
#include "tools/Simulator.h"

namespace {
constexpr int kFramesPerMinute = 60 * 60;
}  // namespace

// PELLORAN_DATA_DIR must be set by now, since a std::string can't be built from a null pointer.
RecordedPlay::RecordedPlay(engine::HeadlessBackend::Visuals visuals)
    : SimulatedGameTest(visuals), testFolder_(std::getenv("PELLORAN_DATA_DIR")) {}

RecordedPlay::~RecordedPlay() {
    setenv("PELLORAN_DATA_DIR", testFolder_.c_str(), 1);
}

std::vector<std::string> RecordedPlay::RecordEveryMinute(const std::string& folderName, uint64_t seed,
                                                         int minutes, const std::function<void()>& setup) {
    const std::filesystem::path folder = std::filesystem::path(testFolder_) / folderName;
    std::filesystem::create_directories(folder);
    // The folder and the seed come before StartGame, so that the game's start already uses both.
    setenv("PELLORAN_DATA_DIR", folder.c_str(), 1);
    MRnd::Seed(seed);
    StartGame();
    if (setup) setup();
    simulator().collectMiniRewards = true;
    simulator().StartSimulation();
    std::vector<std::string> records{save::ToText(field::SlotOf(*App::Player))};
    for (int minute = 0; minute < minutes; ++minute) {
        Step(kFramesPerMinute);
        records.push_back(save::ToText(field::SlotOf(*App::Player)));
    }
    return records;
}
