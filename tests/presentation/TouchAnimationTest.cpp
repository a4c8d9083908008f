/*
 * Presses, releases and clicks a button and follows the scale of its look frame by frame. The
 * fixture builds one button on the canvas and counts its clicks; the animation runs on a child
 * object while the button itself, which takes the pointer, stays at scale 1. Most cases go through
 * the pointer, and one calls the animation directly to see how a new start treats a running one.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "presentation/ui/MButton.h"
#include "presentation/ui/TouchAnimation.h"
#include "presentation/ui/UiBuilder.h"
#include "tests/presentation/UiCanvasTest.h"

namespace {

// A blue button in the middle of the screen counting its clicks; its look is what the fingers animate.
class TouchAnimationTest : public UiCanvasTest<> {
protected:
    TouchAnimationTest() {
        clicked = button.onClick.Add([this] { ++clicks; });
    }

    engine::SceneObject& Look() const { return *button.GetComponent<TouchAnimation>()->target; }
    float LookScale() const { return Look().GetTransform().localScale.x; }
    float ButtonScale() const { return button.GetTransform().localScale.x; }
    // Just inside the right edge of the button at rest, where a shrunken look would no longer reach.
    engine::Vec2 NearTheEdge() const {
        const engine::Rect rect = engine::RectTransform::PlacementOf(button.Owner()).rect;
        // Two units in from the right edge. With a rectangle 400 wide that is 198 from the middle,
        // while a look shrunk to 0.97 reaches only 194.
        return {rect.x + rect.width - 2, rect.y + rect.height / 2};
    }

    MButton& button = ui::Button(canvas, "Play", ui::Centered({400, 140}), ButtonType::Blue, "Play");
    int clicks = 0;
    // Declared last, so it is destroyed first, while the counter and the button its handler works
    // with still exist.
    engine::Subscription clicked;
};

TEST_F(TouchAnimationTest, EveryButtonHasOneAndItAnimatesTheLookInsideTheButton) {
    auto* touch = button.GetComponent<TouchAnimation>();
    ASSERT_NE(touch, nullptr);
    ASSERT_TRUE(touch->target);
    EXPECT_EQ(touch->target->Parent(), &button.Owner());
}

TEST_F(TouchAnimationTest, APressGrowsTheLookTo1Point1InAFifthOfASecondPastTheMarkOnTheWay) {
    Press(CentreOf(button.Owner()));
    float largest = 1;
    // Twelve frames at 60 a second are the 0.2 s of the growth. The largest scale is kept along
    // the way because the overshoot is gone by the last frame.
    for (int frame = 0; frame < 12; ++frame) {
        Step();
        largest = std::max(largest, LookScale());
    }

    EXPECT_NEAR(LookScale(), TouchAnimation::kPressedScale, 1e-4f);
    EXPECT_GT(largest, TouchAnimation::kPressedScale) << "the back-out curve overshoots before it settles";
    EXPECT_FLOAT_EQ(ButtonScale(), 1) << "the hit area keeps its size";
}

TEST_F(TouchAnimationTest, AReleaseOffTheButtonTakesTheLookBackToOneWithoutAClick) {
    Press(CentreOf(button.Owner()));
    StepSeconds(0.3);

    Release({5, 5});
    StepSeconds(TouchAnimation::kScaleSeconds + 0.05);

    EXPECT_NEAR(LookScale(), 1, 1e-4f);
    EXPECT_EQ(clicks, 0);
}

TEST_F(TouchAnimationTest, AClickResetsTheLookAndWobblesItBackToOneInFourTenths) {
    Press(CentreOf(button.Owner()));
    // Longer than the 0.2 s growth, so the release finds the look at its full pressed scale.
    StepSeconds(0.3);

    Release(CentreOf(button.Owner()));
    EXPECT_EQ(clicks, 1);
    float lowest = 1;
    float highest = 1;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        lowest = std::min(lowest, LookScale());
        highest = std::max(highest, LookScale());
    }

    EXPECT_LT(highest, 1 + TouchAnimation::kPunch + 1e-3f) << "the punch starts from 1, not from the press";
    EXPECT_GT(highest, 1.02f);
    EXPECT_LT(lowest, 0.98f) << "it swings both ways";
    EXPECT_NEAR(LookScale(), 1, 1e-4f);
}

TEST_F(TouchAnimationTest, ATapOnTheEdgeLandsWhileTheLastClicksWobbleShrinksTheLook) {
    // Taken while nothing moves; it stays valid later because the wobble scales the look and not
    // the button.
    const engine::Vec2 edge = NearTheEdge();
    Tap(button.Owner());
    // Stops at the first frame in which the look has dipped to 0.97 or less, within 24 frames or
    // 0.4 s. The assertion after it makes sure the dip was really met.
    for (int frame = 0; frame < 24 && LookScale() > 0.97f; ++frame) Step();
    ASSERT_LT(LookScale(), 0.97f);

    Press(edge);
    Release(edge);

    EXPECT_EQ(clicks, 2);
}

TEST_F(TouchAnimationTest, ADisabledButtonDoesNotMove) {
    button.SetInteractable(false);

    Press(CentreOf(button.Owner()));
    StepSeconds(0.3);

    EXPECT_FLOAT_EQ(LookScale(), 1);
}

TEST_F(TouchAnimationTest, EachStartStopsTheTweensAlreadyRunningOnTheLook) {
    auto* touch = button.GetComponent<TouchAnimation>();
    touch->PlayPress();
    StepSeconds(0.1);

    touch->PlayClick();
    EXPECT_FLOAT_EQ(LookScale(), 1) << "the press's growth stops and the scale starts again from 1";
    // Once the punch is over, a press tween left running would have carried the scale to the
    // pressed size instead of 1.
    StepSeconds(TouchAnimation::kPunchSeconds + 0.05);

    EXPECT_NEAR(LookScale(), 1, 1e-4f);
}

}  // namespace
