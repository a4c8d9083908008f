/*
 * Plays the same seeded game twice, once with the window's visual work skipped and once with it
 * done, and requires the player's record to match at every minute. Each play lives in its own
 * block, so the first game is torn down before the second starts, and its rings are counted while
 * its scene still stands. Two plays in which nothing happened would match as well, so the record
 * must also change over the play.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "presentation/buildings/UIClaimGenerator.h"
#include "tests/tools/RecordedPlay.h"

namespace {

using Visuals = engine::HeadlessBackend::Visuals;

constexpr int kMinutes = 6;
constexpr uint64_t kSeed = 3;

// Whether a play's bubbles filled their rings: only the window's visual work fills them.
int RingsFilled() {
    int filled = 0;
    for (UIClaimGenerator* bubble : engine::SceneManager::FindObjectsOfType<UIClaimGenerator>())
        filled += bubble->RingProgress() > 0 ? 1 : 0;
    return filled;
}

TEST(HeadlessVisualsTest, AHeadlessPlayKeepsTheRecordOfTheWindowsPlayMinuteByMinuteWithoutItsVisualWork) {
    std::vector<std::string> headless;
    int headlessBubbles = 0;
    {
        RecordedPlay play(Visuals::Skipped);
        headless = play.RecordEveryMinute("headless", kSeed, kMinutes);
        headlessBubbles = RingsFilled();
    }
    std::vector<std::string> window;
    int windowBubbles = 0;
    {
        RecordedPlay play(Visuals::AsInWindow);
        window = play.RecordEveryMinute("window", kSeed, kMinutes);
        windowBubbles = RingsFilled();
    }

    // Checked before the loop, which indexes both lists by the same minute. Each holds seven
    // records: the one at the start and one for each of the six minutes.
    ASSERT_EQ(headless.size(), window.size());
    for (std::size_t minute = 0; minute < headless.size(); ++minute)
        EXPECT_EQ(headless[minute], window[minute]) << "the records part after minute " << minute;
    EXPECT_NE(headless.front(), headless.back()) << "the play moves the record on";
    EXPECT_GT(windowBubbles, 0) << "the window's bubbles fill their rings";
    EXPECT_EQ(headlessBubbles, 0) << "a headless run leaves the bubbles alone";
}

}  // namespace
