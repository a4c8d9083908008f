/*
 * Drives the gameplay camera through wheel, drag and pinch input and through direct calls, then
 * reads back the rig's local position and the camera's orthographic size. Input takes effect only
 * when a frame is stepped, and timed moves are stepped slightly past their duration so that they
 * have finished before the checks.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "tests/presentation/BuildingIsland.h"

namespace {

class CameraControllerTest : public BuildingIslandTest {
protected:
    void SetUp() override {
        rig = CameraController::Main();
        ASSERT_NE(rig, nullptr);
        startSize = Size();
    }
    float Size() const { return rig->MainCamera()->orthographicSize; }
    engine::Vec3 Position() const { return rig->GetTransform().localPosition; }

    CameraController* rig = nullptr;
    float startSize = 0;
};

TEST_F(CameraControllerTest, TheWheelZoomsWithinItsLimits) {
    engine::Input::Wheel(1);
    Step();
    EXPECT_LT(Size(), startSize);

    // Far more than the range holds, so the size must stop exactly at the limit. Positive wheel
    // steps make the size smaller, which zooms in.
    engine::Input::Wheel(50);
    Step();
    EXPECT_FLOAT_EQ(Size(), rig->minZoomSize);

    engine::Input::Wheel(-50);
    Step();
    EXPECT_FLOAT_EQ(Size(), rig->maxZoomSize);
}

TEST_F(CameraControllerTest, DraggingTheSeaPansTheViewUpToTheIslandsEdge) {
    const engine::Vec2 start{900, 150};
    engine::Input::FingerDown(0, start);
    Step();
    engine::Input::FingerMove(0, start + engine::Vec2{-100, 0});
    Step();
    EXPECT_GT(Position().x, 0) << "the island follows the finger to the left";

    for (int i = 1; i <= 10; ++i) {
        // The finger ends 3100 pixels to the left and 30000 down, far beyond what the island
        // allows. The view moves against the finger, so it stops at the right and top edges of the
        // pan limits.
        engine::Input::FingerMove(0, start + engine::Vec2{-100.f - 300.f * i, 3000.f * i});
        Step();
    }
    engine::Input::FingerUp(0, start);
    Step();

    EXPECT_FLOAT_EQ(Position().x, rig->panLimits.x + rig->panLimits.width);
    EXPECT_FLOAT_EQ(Position().y, rig->panLimits.y + rig->panLimits.height);
}

TEST_F(CameraControllerTest, TwoFingersSpreadingZoomIn) {
    // On the open sea below the island, clear of every building's buttons.
    engine::Input::FingerDown(0, {400, 1800});
    engine::Input::FingerDown(1, {680, 1800});
    Step();
    engine::Input::FingerMove(0, {300, 1800});
    engine::Input::FingerMove(1, {780, 1800});
    Step();
    engine::Input::FingerUp(0, {300, 1800});
    engine::Input::FingerUp(1, {780, 1800});
    Step();

    // The gap between the fingers grows from 280 to 480 pixels, so the size shrinks by the inverse
    // ratio, to about 0.58 of the start.
    EXPECT_NEAR(Size(), startSize * 280 / 480, 0.01f);
}

TEST_F(CameraControllerTest, ControlsSwitchedOffMoveNothing) {
    rig->DisableControls();
    engine::Input::Wheel(3);
    Step();
    // Pan is called directly, so switching the controls off must stop the method itself as well as
    // the queued wheel.
    rig->Pan({300, 300});

    EXPECT_FLOAT_EQ(Size(), startSize);
    EXPECT_EQ(Position(), rig->StartPosition());
}

TEST_F(CameraControllerTest, GoToTargetMovesTheRigOverThePoint) {
    bool arrived = false;
    rig->GoToTarget({2, 1, 0}, [&] { arrived = true; });
    StepSeconds(rig->moveToTargetDuration + 0.05);

    EXPECT_TRUE(arrived);
    EXPECT_FLOAT_EQ(Position().x, 2);
    EXPECT_FLOAT_EQ(Position().y, 1);
    // Only x and y come from the target. Its z of 0 is ignored and the rig keeps its own depth.
    EXPECT_FLOAT_EQ(Position().z, rig->StartPosition().z);
}

TEST_F(CameraControllerTest, ThePrestigeZoomsClimbToTheCloudsAndComeDownToTheWidestView) {
    rig->PlayPrestigeIn();
    StepSeconds(CameraController::kPrestigeSeconds + 0.05);
    EXPECT_FLOAT_EQ(Size(), CameraController::kPrestigeSize);

    // Starts from the size the climb ended on, so the two calls must run in this order.
    rig->PlayPrestigeOut();
    StepSeconds(CameraController::kPrestigeSeconds + 0.05);
    EXPECT_FLOAT_EQ(Size(), rig->maxZoomSize);
}

}  // namespace
