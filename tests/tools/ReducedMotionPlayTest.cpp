/*
 * Plays one seed with full and then with reduced motion and requires the same player's record at
 * the start and after each of the six minutes, so the accessibility setting can't change what a
 * player is credited.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "presentation/ui/Accessibility.h"
#include "tests/tools/RecordedPlay.h"

namespace {

constexpr int kMinutes = 6;
constexpr uint64_t kSeed = 5;

// The simulator buys, upgrades (the camera shakes), collects and claims rewards (their tokens fly).
std::vector<std::string> PlayWithMotion(bool reducedMotion) {
    // The play is destroyed when the function returns, so the two games never overlap and the
    // second starts from its own folder.
    RecordedPlay play;
    return play.RecordEveryMinute(reducedMotion ? "reduced" : "full", kSeed, kMinutes,
                                  [reducedMotion] { accessibility::SetReducedMotion(reducedMotion); });
}

TEST(ReducedMotionPlayTest, ThePlayCreditsTheSameWithAndWithoutReducedMotion) {
    const std::vector<std::string> full = PlayWithMotion(false);
    const std::vector<std::string> reduced = PlayWithMotion(true);

    ASSERT_EQ(full.size(), reduced.size());
    for (std::size_t minute = 0; minute < full.size(); ++minute)
        EXPECT_EQ(full[minute], reduced[minute]) << "the records part after minute " << minute;
    EXPECT_NE(full.front(), full.back()) << "the play moves the record on";
}

}  // namespace
