/*
 * Checks the planner that turns a seed and bounds into a list of input actions, and the reader
 * that takes such a request from environment variables. Plans are plain data, so the tests
 * compare, add up and count actions without running the game. A fixed seed makes the counted
 * shares repeatable, and the environment is passed in as a lookup function, so no real variable
 * has to be set.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "app/MonkeyMode.h"
#include "app/MonkeyPlan.h"

namespace {

// The first bound is frames, the second inputs. Three minutes are 180 * 60 = 10800 frames, and
// each action rests for at least one, so 100000 inputs can't be reached here.
constexpr MonkeyBounds kThreeMinutes{180 * 60, 100000};
constexpr MonkeyBounds kHalfAnHour{30 * 60 * 60, 100000};

// Compares field by field. A field added to MonkeyAction has to be added here too, or plans that
// differ only in it would pass as the same.
bool SameAction(const MonkeyAction& a, const MonkeyAction& b) {
    return a.gesture == b.gesture && a.device == b.device && a.key == b.key && a.from == b.from &&
           a.to == b.to && a.secondFrom == b.secondFrom && a.secondTo == b.secondTo && a.frames == b.frames &&
           a.restFrames == b.restFrames;
}

bool SamePlan(const std::vector<MonkeyAction>& a, const std::vector<MonkeyAction>& b) {
    // With both ends given, the lengths are compared too, so a plan that is merely the beginning
    // of another is not the same.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), SameAction);
}

// Points are fractions of the window, and both edges count as inside.
bool Inside(engine::Vec2 point) {
    return point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1;
}

TEST(MonkeyPlan, ASeedAlwaysPlansTheSameRunAndAnotherSeedAnother) {
    const auto plan = PlanMonkeyRun(7, kThreeMinutes);
    EXPECT_TRUE(SamePlan(plan, PlanMonkeyRun(7, kThreeMinutes)));
    EXPECT_FALSE(SamePlan(plan, PlanMonkeyRun(8, kThreeMinutes)));
    // A longer run of the same seed begins with the shorter one, so a fault found late replays early.
    const auto longer = PlanMonkeyRun(7, kHalfAnHour);
    // Has to hold before the next line, which cuts plan.size() actions from the longer plan and
    // would otherwise run past its end.
    ASSERT_GT(longer.size(), plan.size());
    EXPECT_TRUE(SamePlan(plan, {longer.begin(), longer.begin() + static_cast<std::ptrdiff_t>(plan.size())}));
}

TEST(MonkeyPlan, StaysWithinItsFramesAndInputsAndFillsThem) {
    const auto plan = PlanMonkeyRun(11, kThreeMinutes);
    int64_t frames = 0;
    for (const MonkeyAction& action : plan) frames += action.TotalFrames();
    EXPECT_LE(frames, kThreeMinutes.frames);
    // Together with the line above, the total has to lie between 10401 and 10800 frames.
    EXPECT_GT(frames, kThreeMinutes.frames - 400) << "the run ends only when the next input would not fit";
    EXPECT_GT(plan.size(), 200u) << "a few minutes hold a few hundred inputs";

    // Here the 25 inputs run out long before the frames do. With 0 frames not even the first input
    // fits, so the plan is empty.
    EXPECT_EQ(PlanMonkeyRun(11, {kThreeMinutes.frames, 25}).size(), 25u);
    EXPECT_TRUE(PlanMonkeyRun(11, {0, 25}).empty());
}

TEST(MonkeyPlan, EveryFingerStaysInsideTheWindowForAsLongAsItsGestureTakes) {
    for (const uint64_t seed : {1u, 2u, 3u}) {
        for (const MonkeyAction& action : PlanMonkeyRun(seed, kHalfAnHour)) {
            EXPECT_TRUE(Inside(action.from) && Inside(action.to)) << "seed " << seed;
            EXPECT_GT(action.restFrames, 0);
            switch (action.gesture) {
                case MonkeyGesture::Tap:
                case MonkeyGesture::Hold:
                    EXPECT_EQ(action.from, action.to) << "a tap or a hold does not move";
                    EXPECT_GE(action.frames, 1);
                    break;
                case MonkeyGesture::Swipe:
                    EXPECT_NE(action.from, action.to);
                    EXPECT_GE(action.frames, 1);
                    break;
                case MonkeyGesture::Pinch:
                    EXPECT_EQ(action.device, MonkeyDevice::Touch) << "a mouse has one finger";
                    EXPECT_TRUE(Inside(action.secondFrom) && Inside(action.secondTo));
                    EXPECT_NE(action.from, action.secondFrom);
                    EXPECT_GE(action.frames, 1);
                    break;
                case MonkeyGesture::Back:
                    // A back action holds no finger down, so its own length is 0 and just its rest
                    // takes time.
                    EXPECT_EQ(action.frames, 0);
                    break;
            }
        }
    }
}

TEST(MonkeyPlan, PlaysMostlyTapsOnTheBarsAndTheIslandWithBackActionsOftenEnoughToLeaveWindows) {
    std::map<MonkeyGesture, int> counts;
    int taps = 0;
    int onTopBar = 0;
    int onMenu = 0;
    std::map<MonkeyDevice, int> devices;
    std::map<MonkeyBackKey, int> keys;
    const auto plan = PlanMonkeyRun(2024, kHalfAnHour);
    for (const MonkeyAction& action : plan) {
        ++counts[action.gesture];
        if (action.gesture == MonkeyGesture::Back) ++keys[action.key];
        // Pinches are left out because they are always touch and would satisfy the touch count by
        // themselves.
        if (action.gesture == MonkeyGesture::Tap || action.gesture == MonkeyGesture::Swipe)
            ++devices[action.device];
        if (action.gesture != MonkeyGesture::Tap) continue;
        ++taps;
        // Each comparison adds 1 or 0. Small y is the top of the window, large y the menu at the
        // bottom.
        onTopBar += action.from.y < kMonkeyTopBarEnd;
        onMenu += action.from.y > kMonkeyMenuStart;
    }
    const auto share = [&](MonkeyGesture gesture) {
        // A gesture that was never planned reads as 0 from the map, so its share check fails.
        return static_cast<double>(counts[gesture]) / static_cast<double>(plan.size());
    };
    // The expected shares add up to 1: 0.45 + 0.20 + 0.10 + 0.08 + 0.17. The tolerances allow for
    // the chance in a single seed.
    EXPECT_NEAR(share(MonkeyGesture::Tap), 0.45, 0.05);
    EXPECT_NEAR(share(MonkeyGesture::Swipe), 0.20, 0.04);
    EXPECT_NEAR(share(MonkeyGesture::Hold), 0.10, 0.03);
    EXPECT_NEAR(share(MonkeyGesture::Pinch), 0.08, 0.03);
    EXPECT_NEAR(share(MonkeyGesture::Back), 0.17, 0.04);
    EXPECT_GT(onTopBar, taps / 5);
    EXPECT_GT(onMenu, taps / 4);
    EXPECT_GT(devices[MonkeyDevice::Mouse], 0);
    EXPECT_GT(devices[MonkeyDevice::Touch], 0);
    EXPECT_GT(keys[MonkeyBackKey::Escape], 0);
    EXPECT_GT(keys[MonkeyBackKey::PhoneBack], 0);
}

// An environment and what must be read from it. Where no request is expected, the seed, seconds
// and inputs are not compared and merely fill the row.
struct RequestCase {
    const char* name;
    std::map<std::string, std::string> environment;
    bool requested;
    uint64_t seed;
    int64_t seconds;
    std::optional<int64_t> inputs;
    const char* error;
};

// Lets a failing case print its name; without it the test library would print the bytes of the
// struct.
void PrintTo(const RequestCase& value, std::ostream* out) {
    *out << value.name;
}

class MonkeyRequestFromTheEnvironment : public ::testing::TestWithParam<RequestCase> {};

TEST_P(MonkeyRequestFromTheEnvironment, IsReadOrRefusedWithAReason) {
    const RequestCase& value = GetParam();
    // Answers as getenv does, with null for a variable that is not set. The text belongs to the
    // case's map, which outlives the call.
    const MonkeyRequestResult result = ReadMonkeyRequest([&](const char* name) -> const char* {
        const auto found = value.environment.find(name);
        return found == value.environment.end() ? nullptr : found->second.c_str();
    });
    EXPECT_EQ(result.error, value.error);
    ASSERT_EQ(result.request.has_value(), value.requested);
    if (!value.requested) return;
    EXPECT_EQ(result.request->seed, value.seed);
    EXPECT_EQ(result.request->seconds, value.seconds);
    EXPECT_EQ(result.request->inputs, value.inputs);
}

// The seed decides whether there is a request: a time alone gives neither request nor error.
// Without a time 180 seconds are taken, and without an input count that bound stays empty. 0 is a
// valid seed but not a valid time. The longest time fits into 64 bits, but at 60 frames a second
// it would need about 6 * 10^19 frames, above the maximum of about 9.2 * 10^18.
INSTANTIATE_TEST_SUITE_P(
    Cases, MonkeyRequestFromTheEnvironment,
    ::testing::Values(
        RequestCase{"NotAsked", {{"PELLORAN_MONKEY_SECONDS", "60"}}, false, 0, 0, {}, ""},
        RequestCase{"OnlyTheSeed", {{"PELLORAN_MONKEY_SEED", "42"}}, true, 42, 180, {}, ""},
        RequestCase{"Bounded",
                    {{"PELLORAN_MONKEY_SEED", "0"},
                     {"PELLORAN_MONKEY_SECONDS", "600"},
                     {"PELLORAN_MONKEY_INPUTS", "50"}},
                    true,
                    0,
                    600,
                    50,
                    ""},
        RequestCase{"SeedNotANumber",
                    {{"PELLORAN_MONKEY_SEED", "banana"}},
                    false,
                    0,
                    0,
                    {},
                    "PELLORAN_MONKEY_SEED needs a whole number from 0, not 'banana'"},
        RequestCase{"NoTime",
                    {{"PELLORAN_MONKEY_SEED", "1"}, {"PELLORAN_MONKEY_SECONDS", "0"}},
                    false,
                    0,
                    0,
                    {},
                    "PELLORAN_MONKEY_SECONDS needs a whole number of seconds above 0, not '0'"},
        RequestCase{
            "TimeBeyondTheFrameCounter",
            {{"PELLORAN_MONKEY_SEED", "1"}, {"PELLORAN_MONKEY_SECONDS", "999999999999999999"}},
            false,
            0,
            0,
            {},
            "PELLORAN_MONKEY_SECONDS needs a whole number of seconds above 0, not '999999999999999999'"},
        RequestCase{"NegativeInputs",
                    {{"PELLORAN_MONKEY_SEED", "1"}, {"PELLORAN_MONKEY_INPUTS", "-3"}},
                    false,
                    0,
                    0,
                    {},
                    "PELLORAN_MONKEY_INPUTS needs a whole number above 0, not '-3'"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
