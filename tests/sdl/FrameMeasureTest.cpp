/*
 * Checks the two tools for measuring frames: the meter that reports a median frame cost after a
 * warm-up, and the scripted two-finger pan that moves the map meanwhile. The warm-up length comes
 * from an environment variable, so those cases set it and clear it again. The pan is checked
 * through the engine's input: each pan step is followed by an engine step before the fingers are
 * read.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <ostream>
#include <string>

#include "engine/input/Input.h"
#include "engine/sdl/FrameCpuMeter.h"
#include "engine/sdl/ScriptedPan.h"
#include "tests/support/HeadlessEngine.h"

using engine::Vec2;
using engine::sdl::FrameCpuMeter;
using engine::sdl::ScriptedPan;

namespace {

// A null value stands for the variable being unset, which gives 0 frames without a warning. Bad
// text also gives 0, but with one.
struct WarmUpCase {
    const char* value;
    int frames;
    bool warned;
    friend void PrintTo(const WarmUpCase& c, std::ostream* out) { *out << (c.value ? c.value : "(unset)"); }
};

class FrameCpuWarmUpTest : public ::testing::TestWithParam<WarmUpCase> {
protected:
    // Clears the variable even after a failed check, so the unset case doesn't inherit another
    // case's value.
    void TearDown() override { unsetenv("PELLORAN_FRAME_CPU_WARMUP"); }
    LogCapture logs;
};

}  // namespace

TEST_P(FrameCpuWarmUpTest, ReadsAWholeNumberOfFramesAndWarnsAboutAnythingElse) {
    if (GetParam().value) setenv("PELLORAN_FRAME_CPU_WARMUP", GetParam().value, 1);

    EXPECT_EQ(FrameCpuMeter::RequestedWarmUpFrames(), GetParam().frames);
    EXPECT_EQ(logs.Contains("PELLORAN_FRAME_CPU_WARMUP must be a number of frames"), GetParam().warned);
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameCpuWarmUpTest,
                         ::testing::Values(WarmUpCase{nullptr, 0, false}, WarmUpCase{"300", 300, false},
                                           WarmUpCase{"0", 0, false}, WarmUpCase{"ten", 0, true},
                                           WarmUpCase{"-3", 0, true}, WarmUpCase{"12 frames", 0, true}));

TEST(FrameCpuMeterTest, TheWarmUpFramesAreLeftOutOfTheMedian) {
    FrameCpuMeter meter(2);

    // A frame lies between two marks, so three marks close two frames, both warm-up. The fourth
    // mark closes the first frame that counts.
    for (int mark = 0; mark < 3; ++mark) meter.BeginFrame();
    EXPECT_EQ(meter.MedianMilliseconds(), std::nullopt) << "two frames measured, both warm-up";

    meter.BeginFrame();
    EXPECT_NE(meter.MedianMilliseconds(), std::nullopt);
}

class ScriptedPanTest : public HeadlessEngineTest {};

// Low in the window, on open ground below the buildings, and put down afresh for each circle: fingers held
// since the loading screen or the intro covered the map would stay the interface's for good.
TEST_F(ScriptedPanTest, TwoFingersGoDownLowInTheWindowMoveTogetherAndComeDownAgainEachCircle) {
    constexpr int kFramesPerCircle = 120;
    ScriptedPan pan;
    const Vec2 screen{400, 800};

    pan.Step(screen);
    Step();
    ASSERT_EQ(engine::Input::Fingers().size(), 2u);
    const Vec2 first = engine::Input::Fingers()[0].screenPosition;
    const Vec2 second = engine::Input::Fingers()[1].screenPosition;
    const double downAt = engine::Input::Fingers()[0].startTime;
    // On this 400 by 800 screen the fingers' midpoint is at x = 240 and both are at y = 640.
    EXPECT_NEAR((first.x + second.x) / 2, screen.x * 0.6f, 1e-3f);
    EXPECT_NEAR(first.y, screen.y * 0.8f, 1e-3f);
    EXPECT_NEAR(second.y, screen.y * 0.8f, 1e-3f);

    for (int frame = 0; frame < 10; ++frame) {
        pan.Step(screen);
        Step();
    }
    ASSERT_EQ(engine::Input::Fingers().size(), 2u);
    const Vec2 firstMoved = engine::Input::Fingers()[0].screenPosition - first;
    const Vec2 secondMoved = engine::Input::Fingers()[1].screenPosition - second;
    EXPECT_GT(firstMoved.Length(), 10.f);
    EXPECT_NEAR(firstMoved.x, secondMoved.x, 1e-3f);
    EXPECT_NEAR(firstMoved.y, secondMoved.y, 1e-3f);
    // An unchanged start time shows that this is still the same touch, moved and not put down
    // anew.
    EXPECT_EQ(engine::Input::Fingers()[0].startTime, downAt);

    // One step and then ten have been made, so these 110 bring the total to 121: a full circle of
    // 120 and the first step of the next, where the fingers are back at their starting places.
    for (int frame = 11; frame <= kFramesPerCircle; ++frame) {
        pan.Step(screen);
        Step();
    }
    ASSERT_EQ(engine::Input::Fingers().size(), 2u);
    EXPECT_GT(engine::Input::Fingers()[0].startTime, downAt) << "the fingers came down again";
    EXPECT_NEAR(engine::Input::Fingers()[0].screenPosition.x, first.x, 1e-3f);
    EXPECT_NEAR(engine::Input::Fingers()[1].screenPosition.y, second.y, 1e-3f);
}
