/*
 * Checks how scenario text becomes steps, without starting an engine or a scene. Bad scripts run
 * through one parameterized test that compares the complete error text, so the wording, the file
 * name and the line number are part of what is fixed here. Good scripts are parsed once and their
 * steps inspected field by field. The last test goes through the loader that reads from disk, to
 * see what it reports when the file is absent.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/ScenarioScript.h"
#include "core/WindowID.h"

namespace {

// One bad script with the exact error it must give. The name becomes part of the test's name, so
// it has to be unique in the list and made of letters, digits or underscores, as GoogleTest
// demands.
struct BadScript {
    const char* name;
    const char* text;
    const char* error;
};

// GoogleTest finds this overload by the argument's type and uses it when it prints a parameter.
// Without it a struct like this is shown as raw bytes.
void PrintTo(const BadScript& bad, std::ostream* out) {
    *out << '"' << bad.text << '"';
}

class ScenarioScriptErrors : public ::testing::TestWithParam<BadScript> {};

TEST_P(ScenarioScriptErrors, NameTheLineAndWhatIsWrong) {
    const ScenarioScript script = ParseScenario(GetParam().text, "demo.txt");
    EXPECT_EQ(script.error, GetParam().error);
    EXPECT_TRUE(script.steps.empty()) << "a script with an error plays nothing";
}

INSTANTIATE_TEST_SUITE_P(
    BadLines, ScenarioScriptErrors,
    ::testing::Values(
        BadScript{
            "UnknownStep", "wait 2\n\ntapp 1 2\n",
            "demo.txt:3: unknown step 'tapp' (steps: wait, tap, swipe, pinch, back, open, give, away, dev, "
            "shot)"},
        BadScript{"FramesNotANumber", "wait soon",
                  "demo.txt:1: 'soon' is not a number of frames (a whole number from 1)"},
        BadScript{"NoFrames", "wait 0", "demo.txt:1: '0' is not a number of frames (a whole number from 1)"},
        BadScript{"WaitWithTwoWords", "wait 2 3", "demo.txt:1: 'wait' takes a number of frames or 'intro'"},
        BadScript{"PointHalfANumber", "tap 12 4x",
                  "demo.txt:1: '4x' is not a screen position (reference units of 1080 × 1920)"},
        BadScript{"TapOnNothingNamed", "tap tree 1",
                  "demo.txt:1: 'tap' takes x y, or building|buy|claim|upgrade <number or title>, or ui "
                  "<object name>, or pointer"},
        BadScript{"TapWithoutAName", "tap building",
                  "demo.txt:1: 'tap' takes x y, or building|buy|claim|upgrade <number or title>, or ui "
                  "<object name>, or pointer"},
        BadScript{"SwipeWithoutFrames", "swipe building 1 fast",
                  "demo.txt:1: 'fast' is not a number of frames (a whole number from 1)"},
        BadScript{"SwipeOverAnOverlay", "swipe claim 1 10",
                  "demo.txt:1: 'swipe' takes x0 y0 x1 y1 frames, or building <number or title> frames, or "
                  "pointer frames"},
        BadScript{"PinchWithoutFrames", "pinch 540 960 100 400",
                  "demo.txt:1: 'pinch' takes x y spread-from spread-to frames"},
        BadScript{"PinchOfOneFinger", "pinch 540 960 0 400 20",
                  "demo.txt:1: a pinch's fingers stand apart: its spreads are above 0"},
        BadScript{"BackTwice", "back 2", "demo.txt:1: 'back' takes nothing: it presses the back key once"},
        BadScript{"UnknownWindow", "open Prestig", "demo.txt:1: there is no window 'Prestig'"},
        BadScript{"GiveWood", "give wood 5",
                  "demo.txt:1: 'give' gives coins, gems, ships or fish, not 'wood'"},
        BadScript{"GiveNothing", "give coins -5", "demo.txt:1: '-5' is not an amount above 0"},
        BadScript{"GiveForever", "give coins inf", "demo.txt:1: 'inf' is not an amount above 0"},
        BadScript{"AwayInWeeks", "away 2w",
                  "demo.txt:1: '2w' is not a time away (seconds above 0, or with s, m, h or d)"},
        BadScript{"AwayOnlyAUnit", "away h",
                  "demo.txt:1: 'h' is not a time away (seconds above 0, or with s, m, h or d)"},
        BadScript{
            "UnknownDevAction", "dev Win Game",
            "demo.txt:1: the developer panel has no action 'win game' (it has prestige, add soft "
            "currency, add hard currency, build all, complete tutorial, play monster fight, play coconut "
            "slice, play fishing)"},
        BadScript{"ShotIntoAnotherFolder", "shot ../main",
                  "demo.txt:1: '../main' is not a picture name (letters, digits, '_' and '-')"},
        BadScript{"LoadingAfterTheStart", "wait intro\nstart loading",
                  "demo.txt:2: 'start loading' comes before every other step"},
        BadScript{"OnlyComments", "# nothing to do\n\n", "demo.txt: the scenario has no steps"}),
    [](const auto& bad) { return std::string(bad.param.name); });

// The script puts one step on each line, so the step at index n comes from line n + 1. A line
// added in the middle shifts the indexes and line numbers of the checks after it.
TEST(ScenarioScript, ReadsEveryKindOfStepWithItsLine) {
    const ScenarioScript script = ParseScenario(
        "wait intro   # the island's opening\n"
        "tap building Fishing hut\n"
        "tap 540 960\n"
        "swipe 100 200 300 400 12\n"
        "swipe building 1 10\n"
        "open OfflineIncomePopup\n"
        "give gems 2.5e3\n"
        "away 90m\n"
        "dev Complete Tutorial\n"
        "shot main_screen\n"
        "back\n"
        "pinch 540 900 200 600 30\n",
        "demo.txt");
    ASSERT_EQ(script.error, "");
    // The comment after "wait intro" must vanish without adding a step or becoming part of the
    // first one.
    ASSERT_EQ(script.steps.size(), 12u);
    using Kind = ScenarioStep::Kind;
    EXPECT_EQ(script.steps[0].kind, Kind::WaitForIntro);
    EXPECT_EQ(script.steps[1].target.kind, ScenarioTarget::Kind::Building);
    // The name keeps its space and its capital letter, and ends with the line.
    EXPECT_EQ(script.steps[1].target.name, "Fishing hut");
    // Lines are counted from 1, so the second step carries 2.
    EXPECT_EQ(script.steps[1].line, 2);
    EXPECT_EQ(script.steps[2].target.point, (engine::Vec2{540, 960}));
    EXPECT_EQ(script.steps[3].swipeEnd, (engine::Vec2{300, 400}));
    // The fifth number of a swipe between two points is its length in frames; the first four are
    // the start and the end.
    EXPECT_EQ(script.steps[3].frames, 12);
    // A building's number stays text in the step, just like a title. Here the last word, 10, is
    // split off as the frames and what stands before it is the name.
    EXPECT_EQ(script.steps[4].target.name, "1");
    EXPECT_EQ(script.steps[4].frames, 10);
    EXPECT_EQ(script.steps[5].window, WindowID::OfflineIncomePopup);
    EXPECT_EQ(script.steps[6].name, "gems");
    // Exponents are accepted: 2.5e3 is 2500.
    EXPECT_EQ(script.steps[6].amount, 2500);
    // Times away are stored in seconds, whatever the unit: 90m is 90 × 60 = 5400.
    EXPECT_EQ(script.steps[7].amount, 5400);
    // Matched without regard to case, and with the space that the enumerator lacks.
    EXPECT_EQ(script.steps[8].devAction, DevAction::CompleteTutorial);
    EXPECT_EQ(script.steps[9].name, "main_screen");
    EXPECT_EQ(script.steps[9].line, 10);
    EXPECT_EQ(script.steps[10].kind, Kind::Back);
    EXPECT_EQ(script.steps[11].kind, Kind::Pinch);
    // A pinch keeps its centre in the target, as a tap keeps its point; the two spreads and the
    // frames have fields of their own.
    EXPECT_EQ(script.steps[11].target.point, (engine::Vec2{540, 900}));
    EXPECT_EQ(script.steps[11].spreadFrom, 200);
    EXPECT_EQ(script.steps[11].spreadTo, 600);
    EXPECT_EQ(script.steps[11].frames, 30);
}

TEST(ScenarioScript, AFirstStartAtTheLoadingScreenFollowsTheTutorialsPointer) {
    const ScenarioScript script = ParseScenario(
        "# a player's first start\n"
        "start loading\n"
        "tap pointer\n"
        "swipe pointer 12\n",
        "demo.txt");
    ASSERT_EQ(script.error, "");
    EXPECT_TRUE(script.startsAtLoadingScreen);
    // Three commands-like lines give two steps: the comment yields nothing, and "start loading"
    // sets the flag instead of adding a step.
    ASSERT_EQ(script.steps.size(), 2u);
    EXPECT_EQ(script.steps[0].kind, ScenarioStep::Kind::Tap);
    EXPECT_EQ(script.steps[0].target.kind, ScenarioTarget::Kind::TutorialPointer);
    EXPECT_EQ(script.steps[1].kind, ScenarioStep::Kind::Swipe);
    EXPECT_EQ(script.steps[1].target.kind, ScenarioTarget::Kind::TutorialPointer);
    EXPECT_EQ(script.steps[1].frames, 12);
    // The flag must stay off for a script that does not ask for the loading screen.
    EXPECT_FALSE(ParseScenario("wait intro\n", "demo.txt").startsAtLoadingScreen);
}

TEST(ScenarioScript, AMissingFileIsNamed) {
    // The path is relative and its folder does not exist, so opening fails. The message repeats
    // the path as it was given.
    const ScenarioScript script = LoadScenario("no-such-folder/upgrade_panel.txt");
    EXPECT_EQ(script.error, "can't read the scenario no-such-folder/upgrade_panel.txt");
}

}  // namespace
