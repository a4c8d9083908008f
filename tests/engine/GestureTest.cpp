/*
 * Scripts finger, wheel and back input and checks which gestures the engine reports for it, in
 * what order and with what numbers. The fixture subscribes its listeners when it is built and
 * records what they hear. A test feeds Input, runs frames with Step and then compares the records;
 * input waits for the next frame, so nothing is heard before a Step. Positions are in screen
 * pixels, while the tap and swipe thresholds are in reference pixels and need scaling.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/Screen.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using engine::FingerGesture;
using engine::Gestures;
using engine::Input;
using engine::Vec2;

// Listens to every gesture and keeps what it heard, with the order of the finger reports.
class GestureTest : public HeadlessEngineTest {
protected:
    GestureTest() {
        tokens.push_back(Gestures::OnFingerDown([this](const FingerGesture& g) { Note("down", g, downs); }));
        tokens.push_back(Gestures::OnFingerHeld([this](const FingerGesture& g) { Note("held", g, helds); }));
        tokens.push_back(Gestures::OnFingerUp([this](const FingerGesture& g) { Note("up", g, ups); }));
        tokens.push_back(Gestures::OnTap([this](const FingerGesture& g) { Note("tap", g, taps); }));
        tokens.push_back(Gestures::OnSwipe([this](const engine::SwipeGesture& s) {
            order.push_back("swipe");
            swipes.push_back(s);
        }));
        // Drag, pinch and wheel reports stay out of the order list, so tests that compare it see
        // just finger, tap, swipe and back entries.
        tokens.push_back(Gestures::OnDrag([this](const engine::DragGesture& d) { drags.push_back(d); }));
        tokens.push_back(Gestures::OnPinch([this](const engine::PinchGesture& p) { pinches.push_back(p); }));
        tokens.push_back(Gestures::OnWheel([this](float steps) { wheels.push_back(steps); }));
        // Returning true takes the press. Being subscribed in the constructor makes this the
        // oldest back listener, asked after those a test adds.
        tokens.push_back(Gestures::OnBack([this] {
            order.push_back("back");
            return true;
        }));
    }
    // The screen size is shared by the whole process, so a case that changed it must not pass it
    // on to the next test.
    ~GestureTest() override { engine::Screen::SetSize(engine::Screen::kVirtualSize); }

    void Note(const char* kind, const FingerGesture& gesture, std::vector<FingerGesture>& list) {
        order.push_back(kind);
        list.push_back(gesture);
    }

    std::vector<std::string> order;
    std::vector<FingerGesture> downs, helds, ups, taps;
    std::vector<engine::SwipeGesture> swipes;
    std::vector<engine::DragGesture> drags;
    std::vector<engine::PinchGesture> pinches;
    std::vector<float> wheels;
    // Declared last and so destroyed first: the subscriptions end before the lists that their
    // callbacks write to are gone.
    std::vector<engine::Subscription> tokens;
};

struct TapOrSwipeCase {
    const char* name;
    Vec2 screen;
    // Movement in reference pixels, before the screen's scale.
    float referenceDistance;
    // With 0 the move and the release reach the engine in the same frame.
    int framesBeforeRelease;
    bool tap;
    bool swipe;

    friend void PrintTo(const TapOrSwipeCase& c, std::ostream* out) { *out << '"' << c.name << '"'; }
};

class TapOrSwipeTest : public GestureTest, public ::testing::WithParamInterface<TapOrSwipeCase> {};

TEST_P(TapOrSwipeTest, ReleaseIsATapOnlyWhenQuickAndStillAndASwipeOnlyBeyondTheSwipeDistance) {
    const TapOrSwipeCase& c = GetParam();
    engine::Screen::SetSize(c.screen);
    const Vec2 start = c.screen / 2;
    // The scale has to be asked for after SetSize, since it turns reference pixels into pixels of
    // the screen now set.
    const Vec2 end = start + Vec2{c.referenceDistance * Gestures::DistanceScale(), 0};

    Input::FingerDown(1, start);
    Step();
    Input::FingerMove(1, end);
    Step(c.framesBeforeRelease);
    Input::FingerUp(1, end);
    Step();

    EXPECT_EQ(taps.size(), c.tap ? 1u : 0u);
    // One swipe may be reported several times as the finger moves, so the check is for some or
    // none, whereas a tap is counted exactly.
    EXPECT_EQ(!swipes.empty(), c.swipe);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].screenPosition, end);
}

// Default thresholds. The cases are written relative to them and so follow when a default changes.
const engine::GestureSettings settings;

// The swipe distance is inclusive: a move of exactly swipeMinDistance is a swipe.
// BetweenTapAndSwipe needs a gap between the two thresholds, where a release is neither. The
// half-size cases show that the same reference distances decide on a smaller screen.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, TapOrSwipeTest,
    ::testing::Values(
        TapOrSwipeCase{"StillAndQuick", {1080, 1920}, 0, 0, true, false},
        TapOrSwipeCase{"WithinTapDistance", {1080, 1920}, settings.tapMaxDistance - 1, 0, true, false},
        TapOrSwipeCase{"BetweenTapAndSwipe", {1080, 1920}, settings.tapMaxDistance + 1, 0, false, false},
        TapOrSwipeCase{"AtSwipeDistance", {1080, 1920}, settings.swipeMinDistance, 0, false, true},
        TapOrSwipeCase{"HeldTooLong", {1080, 1920}, 0, 20, false, false},
        TapOrSwipeCase{"HalfSizeScreenWithinTap", {540, 960}, settings.tapMaxDistance - 1, 0, true, false},
        TapOrSwipeCase{"HalfSizeScreenSwipe", {540, 960}, settings.swipeMinDistance + 1, 0, false, true}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(GestureTest, HeldIsReportedEveryFrameWhileTheFingerIsDown) {
    Input::FingerDown(3, {100, 100});
    Step(5);
    Input::FingerUp(3, {100, 100});
    Step(3);

    // The count equals the five frames stepped before the release; the three frames after it must
    // not raise it.
    ASSERT_EQ(helds.size(), 5u);
    for (std::size_t i = 1; i < helds.size(); ++i) {
        EXPECT_EQ(helds[i].fingerId, 3);
        EXPECT_GT(helds[i].age, helds[i - 1].age);
    }
    EXPECT_EQ(order.front(), "down");
    EXPECT_EQ(order.back(), "tap");
}

TEST_F(GestureTest, SwipeBeginsBeyondTheDistanceThenReportsEachMoveAndTheLastOneBeforeRelease) {
    const Vec2 start{500, 1000};
    const float far = engine::GestureSettings{}.swipeMinDistance + 10;
    Input::FingerDown(1, start);
    Step();
    Input::FingerMove(1, start + Vec2{far, 0});
    Step();
    Step();  // no movement, no report
    Input::FingerMove(1, start + Vec2{far + 5, 0});
    Step();
    // Move and release fall into one frame, and the last 3 pixels must still be reported, ahead of
    // the up.
    Input::FingerMove(1, start + Vec2{far + 8, 0});
    Input::FingerUp(1, start + Vec2{far + 8, 0});
    Step();

    ASSERT_EQ(swipes.size(), 3u);
    EXPECT_TRUE(swipes[0].began);
    // The deltas run from report to report, not from the start: first the whole jump, then (far +
    // 5) - far = 5, then (far + 8) - (far + 5) = 3.
    EXPECT_EQ(swipes[0].finger.screenDelta, (Vec2{far, 0}));
    EXPECT_FALSE(swipes[1].began);
    EXPECT_EQ(swipes[1].finger.screenDelta, (Vec2{5, 0}));
    EXPECT_EQ(swipes[2].finger.screenDelta, (Vec2{3, 0}));
    EXPECT_TRUE(swipes[2].finger.swiping);
    EXPECT_EQ(order.back(), "up");
    EXPECT_EQ(order[order.size() - 2], "swipe");
}

TEST_F(GestureTest, TwoFingersSpreadingPinchAroundTheirCentreAndMovingTogetherDrag) {
    Input::FingerDown(1, {400, 1000});
    Input::FingerDown(2, {600, 1000});
    Step();
    Input::FingerMove(1, {300, 1000});
    Input::FingerMove(2, {700, 1000});
    Step();
    ASSERT_EQ(pinches.size(), 1u);
    // The fingers go from 200 to 400 pixels apart, a scale of 2. Their centre stays at (500,
    // 1000), so there is no drag.
    EXPECT_FLOAT_EQ(pinches[0].scale, 2.f);
    EXPECT_EQ(pinches[0].screenCenter, (Vec2{500, 1000}));
    EXPECT_TRUE(drags.empty());

    // Both fingers shift by (10, 20) and stay 400 apart, which moves the centre and leaves nothing
    // to pinch.
    Input::FingerMove(1, {310, 1020});
    Input::FingerMove(2, {710, 1020});
    Step();
    EXPECT_EQ(pinches.size(), 1u);
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_EQ(drags[0].screenDelta, (Vec2{10, 20}));
    EXPECT_EQ(drags[0].fingerCount, 2);

    Input::FingerMove(1, {410, 1020});
    Input::FingerMove(2, {610, 1020});
    Step();
    ASSERT_EQ(pinches.size(), 2u);
    // The scale is relative to the previous frame: 200 / 400 = 0.5. Measured from the first touch,
    // also 200 apart, it would be 1.
    EXPECT_FLOAT_EQ(pinches[1].scale, 0.5f);
}

TEST_F(GestureTest, WheelStepsOfAFrameAreReportedOnceAsTheirSum) {
    Input::Wheel(1);
    Input::Wheel(2);
    Step();
    Step();
    // The sum 1 + 2 arrives as one report, and the second frame, without wheel input, adds none.
    EXPECT_EQ(wheels, (std::vector<float>{3}));
    EXPECT_EQ(Input::WheelDelta(), 0);
}

TEST_F(GestureTest, EachBackPressIsReportedOnceInTheNextFrameAfterTheFingersOfThatFrame) {
    Input::Back();
    Input::FingerDown(1, {10, 10});
    Input::FingerUp(1, {10, 10});
    Input::Back();
    EXPECT_TRUE(order.empty());

    Step();
    Step();

    // Both presses come after the finger reports although one was made before the touch. A touch
    // that begins and ends within one frame still gives its down, up and tap.
    EXPECT_EQ(order, (std::vector<std::string>{"down", "up", "tap", "back", "back"}));
}

TEST_F(GestureTest, TheNewestBackListenerIsAskedFirstAndAPressItTakesGoesNoFurther) {
    std::vector<std::string> asked;
    bool overlayTakes = true;
    const auto window = Gestures::OnBack([&asked] {
        asked.push_back("window");
        return true;
    });
    const auto overlay = Gestures::OnBack([&] {
        asked.push_back("overlay");
        return overlayTakes;
    });

    Input::Back();
    Step();
    EXPECT_EQ(asked, (std::vector<std::string>{"overlay"}));

    // The overlay's callback reads this variable by reference, so the second press passes it and
    // stops at the window, leaving the fixture's listener unasked.
    overlayTakes = false;
    Input::Back();
    Step();
    EXPECT_EQ(asked, (std::vector<std::string>{"overlay", "overlay", "window"}));
    EXPECT_TRUE(order.empty()) << "the fixture's older listener is asked only when nobody newer takes it";
}

TEST_F(GestureTest, ADroppedTokenHearsNothingMore) {
    tokens.clear();
    Input::FingerDown(1, {10, 10});
    Input::FingerUp(1, {10, 10});
    Input::Back();
    Step();
    EXPECT_TRUE(order.empty());
}

}  // namespace
