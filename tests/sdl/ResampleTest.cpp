/*
 * Checks Resample on interleaved samples: the pitch sets the step through the frames, and
 * positions between two frames are blended channel by channel.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/sdl/Resample.h"

using engine::sdl::Resample;

TEST(ResampleTest, APitchPlaysTheFramesFasterOrSlowerBetweenNeighbours) {
    // Two channels: a rising left, a falling right.
    const std::vector<int16_t> stereo = {0, 400, 100, 300, 200, 200, 300, 100, 400, 0};
    struct Case {
        float pitch;
        std::vector<int16_t> expected;
    };
    // Five frames at pitch 2 leave frames 0, 2 and 4; at 0.5 they become nine. A pitch of 0 or
    // below changes nothing.
    for (const Case& c :
         {Case{2, {0, 400, 200, 200, 400, 0}},
          Case{0.5f, {0, 400, 50, 350, 100, 300, 150, 250, 200, 200, 250, 150, 300, 100, 350, 50, 400, 0}},
          Case{1, stereo}, Case{0, stereo}, Case{-2, stereo}}) {
        EXPECT_EQ(Resample(stereo, 2, c.pitch), c.expected) << c.pitch;
    }
}

TEST(ResampleTest, NothingOrAHalfFrameGivesNothingAndNoChannelsKeepsTheSamples) {
    EXPECT_TRUE(Resample({}, 2, 1.5f).empty());
    const std::vector<int16_t> half = {7};
    EXPECT_TRUE(Resample(half, 2, 1.5f).empty());
    EXPECT_EQ(Resample(half, 0, 1.5f), half);
}
