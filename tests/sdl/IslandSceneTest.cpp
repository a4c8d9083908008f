/*
 * Builds the placeholder island in a headless engine and checks the colours of chosen pixels in a
 * drawn frame and the text of the frame time readout. The fixture loads the scene, and the tests
 * then find its objects through SceneManager. World points pass through the main camera before
 * their pixel is looked up.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/world/Camera.h"
#include "presentation/island/FrameTimeReadout.h"
#include "presentation/island/IslandGround.h"
#include "presentation/island/IslandPalette.h"
#include "presentation/island/PlaceholderIsland.h"
#include "tests/sdl/SoftwareCanvas.h"
#include "tests/support/HeadlessEngine.h"

namespace {

class IslandSceneTest : public HeadlessEngineTest {
protected:
    IslandSceneTest() {
        // The scene is loaded by the name it is registered under, so Register has to come first.
        engine::SceneManager::Register("island", BuildPlaceholderIsland);
        engine::SceneManager::Load("island");
    }
};

}  // namespace

TEST_F(IslandSceneTest, SeaSurroundsABeachAndGrassInland) {
    const engine::Vec2 screen = engine::Screen::Size();
    // The canvas has the size of the engine's screen, so points from WorldToScreen serve as its
    // pixels unchanged.
    SoftwareCanvas canvas(static_cast<int>(screen.x), static_cast<int>(screen.y));
    ASSERT_TRUE(canvas.Ready()) << SDL_GetError();
    Step();

    engine->Draw(canvas.Renderer());

    const engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    const auto* ground = engine::SceneManager::FindObjectOfType<IslandGround>();
    ASSERT_NE(ground, nullptr);
    // The southern beach, between the surf and the grass, has nothing standing on it.
    const engine::Vec2 south = ground->Outline(0.88f)[ground->Outline().size() * 3 / 4];
    const engine::Vec2 beach = camera->WorldToScreen({south.x, south.y, 0});
    EXPECT_TRUE(canvas.Shows(beach, island_palette::kSand));
    EXPECT_TRUE(canvas.Shows({2, screen.y - 2}, island_palette::kDeepSea));
    EXPECT_TRUE(canvas.Shows(camera->WorldToScreen({0, -0.5f, 0}), island_palette::kGrass));
}

TEST_F(IslandSceneTest, FrameTimeReadoutShowsSmoothedMillisecondsPerFrame) {
    const auto* readout = engine::SceneManager::FindObjectOfType<FrameTimeReadout>();
    ASSERT_NE(readout, nullptr);

    Step(120);

    // At 60 frames a second this is 16.667 ms, which the format below turns into "16.7 ms".
    const float frameMilliseconds = 1000.f / 60.f;
    EXPECT_NEAR(readout->SmoothedMilliseconds(), frameMilliseconds, 0.01f);
    char expected[32];
    std::snprintf(expected, sizeof expected, "%.1f ms", static_cast<double>(frameMilliseconds));
    EXPECT_EQ(readout->Shown(), expected);
}
