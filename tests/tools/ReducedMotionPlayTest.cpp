#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/MRnd.h"
#include "core/Player.h"
#include "core/config/Fields.h"
#include "core/save/SaveText.h"
#include "presentation/ui/Accessibility.h"
#include "tests/tools/SimulatedGame.h"
#include "tools/Simulator.h"

namespace {

constexpr int kMinutes = 6;
constexpr int kFramesPerMinute = 60 * 60;

// One seeded simulated play of the whole game in the window's way, with or without reduced motion: the
// simulator buys, upgrades (the camera shakes), collects and claims rewards (their tokens fly).
class MotionPlay : public SimulatedGameTest {
public:
    MotionPlay() : testFolder_(std::getenv("PELLORAN_DATA_DIR")) {}
    ~MotionPlay() override { setenv("PELLORAN_DATA_DIR", testFolder_.c_str(), 1); }
    void TestBody() override {}

    // The player's record, as its save file would hold it, when the simulation starts and after every
    // simulated minute. Each play starts a new player in a data folder of its own.
    std::vector<std::string> RecordEveryMinute(bool reducedMotion) {
        const std::filesystem::path folder =
            std::filesystem::path(testFolder_) / (reducedMotion ? "reduced" : "full");
        std::filesystem::create_directories(folder);
        setenv("PELLORAN_DATA_DIR", folder.c_str(), 1);
        MRnd::Seed(5);
        StartGame();
        accessibility::SetReducedMotion(reducedMotion);
        simulator().collectMiniRewards = true;
        simulator().StartSimulation();
        std::vector<std::string> records{save::ToText(field::SlotOf(*App::Player))};
        for (int minute = 0; minute < kMinutes; ++minute) {
            Step(kFramesPerMinute);
            records.push_back(save::ToText(field::SlotOf(*App::Player)));
        }
        return records;
    }

private:
    std::string testFolder_;
};

TEST(ReducedMotionPlayTest, ThePlayCreditsTheSameWithAndWithoutReducedMotion) {
    std::vector<std::string> full;
    {
        MotionPlay play;
        full = play.RecordEveryMinute(false);
    }
    std::vector<std::string> reduced;
    {
        MotionPlay play;
        reduced = play.RecordEveryMinute(true);
    }

    ASSERT_EQ(full.size(), reduced.size());
    for (std::size_t minute = 0; minute < full.size(); ++minute)
        EXPECT_EQ(full[minute], reduced[minute]) << "the records part after minute " << minute;
    EXPECT_NE(full.front(), full.back()) << "the play moves the record on";
}

}  // namespace
