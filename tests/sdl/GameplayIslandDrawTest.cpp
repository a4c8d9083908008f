/*
 * Builds a fishing hut on the first island, draws the scene into a software canvas and checks its
 * pixels. The canvas has the size of the game's screen, so ScreenOf's positions can be used
 * directly as pixels.
 */
#include <gtest/gtest.h>

#include "engine/Screen.h"
#include "presentation/island/IslandPalette.h"
#include "tests/presentation/BuildingIsland.h"
#include "tests/sdl/SoftwareCanvas.h"

namespace {

TEST_F(BuildingIslandTest, TheFirstIslandDrawsItsGroundAndBuildingsAsPictures) {
    const engine::Vec2 screen = engine::Screen::Size();
    SoftwareCanvas canvas(static_cast<int>(screen.x), static_cast<int>(screen.y));
    ASSERT_TRUE(canvas.Ready()) << SDL_GetError();
    player->generators.Buy(kFishingHut, true);
    // Slightly more than the build time, so the hut is finished when drawn.
    StepSeconds(BuildingComponent::kBuildSeconds + 0.1);

    engine->Draw(canvas.Renderer());

    // The island's ground, the hut and at least one decoration were rasterised from their art.
    EXPECT_GE(canvas.Renderer().Images().Size(), 3u);
    EXPECT_FALSE(canvas.Shows(ScreenOf(kFishingHut), island_palette::kDeepSea))
        << "the hut stands on the sea";
    EXPECT_TRUE(canvas.Shows({2, screen.y - 2}, island_palette::kDeepSea)) << "the sea around the island";
}

}  // namespace
