/*
 * Checks how much of the world an orthographic camera shows on screens of different shapes. Each
 * case sets the screen size, turns two opposite corners into world positions and compares their
 * distance with the expected span.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/world/Camera.h"
#include "tests/support/HeadlessEngine.h"

namespace {

struct ViewCase {
    engine::Vec2 screen;
    // The world units the view spans across and down at orthographicSize 8.
    float width;
    float height;
};

void PrintTo(const ViewCase& view, std::ostream* out) {
    *out << view.screen.x << "x" << view.screen.y;
}

class CameraViewTest : public HeadlessEngineTest, public ::testing::WithParamInterface<ViewCase> {
protected:
    // The screen size is shared by the whole process. Restoring it in the destructor also works
    // after a failed assertion.
    ~CameraViewTest() override { engine::Screen::SetSize(engine::Screen::kVirtualSize); }
};

// A tall phone keeps the island's width and sees more sea; a wide window keeps the height.
TEST_P(CameraViewTest, SpansTheHeightItIsGivenAndNeverLessThanTheWidthOfNineBySixteen) {
    engine::Screen::SetSize(GetParam().screen);
    auto& camera = engine::SceneManager::CreateObject("camera").AddComponent<engine::Camera>();
    camera.orthographicSize = 8;

    const engine::Vec3 topLeft = camera.ScreenToWorld({0, 0});
    const engine::Vec3 bottomRight = camera.ScreenToWorld(GetParam().screen);
    EXPECT_NEAR(bottomRight.x - topLeft.x, GetParam().width, 1e-3f);
    // World y grows upwards and screen y downwards, so the top corner comes first in this
    // subtraction.
    EXPECT_NEAR(topLeft.y - bottomRight.y, GetParam().height, 1e-3f);
}

// Size 8 gives a height of 16. At 600x1600 that would be 16 * 600 / 1600 = 6 units wide, less than
// 9, so the width becomes 9 and the height 9 * 1600 / 600 = 24.
INSTANTIATE_TEST_SUITE_P(Screens, CameraViewTest,
                         ::testing::Values(ViewCase{{720, 1280}, 9, 16}, ViewCase{{1080, 1920}, 9, 16},
                                           ViewCase{{1170, 2532}, 9, 9 * 2532.f / 1170},
                                           ViewCase{{600, 1600}, 9, 24},
                                           ViewCase{{1280, 720}, 16 * 16 / 9.f, 16},
                                           ViewCase{{768, 1024}, 12, 16}));

}  // namespace
