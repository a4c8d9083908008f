/*
 * Writes small SVG pictures to disk and follows them from file to pixels. SvgArt is asked directly
 * for sizes and rasters, ImageCache for the raster size it picks, and the renderer for what ends
 * up on a canvas in memory. The drawing tests reuse the same art folder and point the renderer at
 * it through an environment variable.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/sdl/ImageCache.h"
#include "engine/sdl/SvgArt.h"
#include "tests/sdl/SoftwareCanvas.h"
#include "tests/support/HeadlessEngine.h"

using engine::Color;
using engine::Vec2;
using engine::sdl::ImageCache;
using engine::sdl::SvgArt;

namespace {

// An art folder of its own in the test's data folder, with a picture whose left half is opaque red and whose
// right half is half-transparent white.
class SvgArtTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The variable must already be set, because a path can't be built from a null pointer.
        folder = std::filesystem::path(std::getenv("PELLORAN_DATA_DIR")) / "art";
        std::filesystem::create_directories(folder / "signs");
        Write("signs/halves",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">)"
              R"(<rect width="20" height="20" fill="#ff0000"/>)"
              R"(<rect x="20" width="20" height="20" fill="#ffffff" fill-opacity="0.5"/></svg>)");
        // The last piece uses the delimiter svg because the text url(#fade)" contains the two
        // characters that would end a plain raw string.
        Write(
            "signs/fade",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20" viewBox="0 0 20 20">)"
            R"(<linearGradient id="fade" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="20" y2="0">)"
            R"(<stop offset="0" stop-color="#ff0000"/><stop offset="1" stop-color="#0000ff"/></linearGradient>)"
            R"svg(<rect width="20" height="20" fill="url(#fade)"/></svg>)svg");
        Write("broken", "<svg this is not");
    }

    // The folder has to exist first, since a stream doesn't create directories. The temporary
    // stream closes at the end of the statement, so the text is on disk before a test reads it.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(folder / (name + ".svg")) << text;
    }

    std::filesystem::path folder;
    LogCapture logs;
};

TEST_F(SvgArtTest, ReadsThePicturesOwnSize) {
    SvgArt art(folder);
    EXPECT_EQ(art.Size("signs/halves"), (Vec2{40, 20}));
}

TEST_F(SvgArtTest, RasterisesAtTheAskedSizeWithStraightAlpha) {
    SvgArt art(folder);
    const engine::sdl::Raster raster = art.Rasterise("signs/halves", 80, 10);
    ASSERT_EQ(raster.width, 80);
    ASSERT_EQ(raster.height, 10);
    // Pixels are stored row by row as 0xAARRGGBB, so this is row 5, column 10, in the red half.
    EXPECT_EQ(raster.pixels[5 * 80 + 10], 0xffff0000u);
    const uint32_t translucent = raster.pixels[5 * 80 + 70];
    EXPECT_NEAR(static_cast<int>(translucent >> 24), 128, 2);
    // Premultiplied alpha would have darkened these channels to about 0x80 each.
    EXPECT_EQ(translucent & 0xffffffu, 0xffffffu) << "white stays white at half opacity";
}

// The picture grows four times wider but half as high, so pixel 40 lies at 10 of the gradient's 20
// units. A gradient left at its own width would end at pixel 20, and red would already be gone at
// 40.
TEST_F(SvgArtTest, AGradientStretchesWithItsShape) {
    SvgArt art(folder);
    const engine::sdl::Raster raster = art.Rasterise("signs/fade", 80, 10);
    ASSERT_EQ(raster.width, 80);
    const auto red = [&](int x) { return static_cast<int>((raster.pixels[5 * 80 + x] >> 16) & 0xff); };
    const auto blue = [&](int x) { return static_cast<int>(raster.pixels[5 * 80 + x] & 0xff); };
    EXPECT_GT(red(2), 240);
    EXPECT_NEAR(red(40), 128, 8) << "halfway across the stretched picture is halfway through the fade";
    EXPECT_NEAR(blue(40), 128, 8);
    EXPECT_GT(blue(77), 240);
}

TEST_F(SvgArtTest, MissingOrBrokenArtWarnsOnceAndReadsAsNothing) {
    SvgArt art(folder);
    for (const char* name : {"nowhere/at_all", "broken"}) {
        SCOPED_TRACE(name);
        // Clearing here ties the single expected line to this name. Size and Rasterise both fail
        // on it, yet together they may warn only once.
        logs.Clear();
        EXPECT_EQ(art.Size(name), (Vec2{}));
        EXPECT_TRUE(art.Rasterise(name, 10, 10).pixels.empty());
        ASSERT_EQ(logs.Lines().size(), 1u);
        EXPECT_NE(logs.Lines()[0].text.find(name), std::string::npos);
    }
}

TEST_F(SvgArtTest, NoPixelsForASizeThatIsNotPositive) {
    SvgArt art(folder);
    EXPECT_TRUE(art.Rasterise("signs/halves", 0, 10).pixels.empty());
    EXPECT_TRUE(art.Rasterise("signs/halves", 10, -1).pixels.empty());
}

// A drawn length in pixels and the raster length expected for it.
struct RasterSizeCase {
    float drawn;
    int rasterised;
    friend void PrintTo(const RasterSizeCase& c, std::ostream* out) { *out << c.drawn << " px"; }
};

class ImageCacheRasterSizeTest : public ::testing::TestWithParam<RasterSizeCase> {};

TEST_P(ImageCacheRasterSizeTest, RoundsUpToAFewStepsPerDoubling) {
    EXPECT_EQ(ImageCache::RasterSize(GetParam().drawn), GetParam().rasterised);
}

// The expected values fit sixteen steps per doubling: from 32 to 64 the step is 2, so 33 becomes
// 34, and from 64 to 128 it is 4, so 101 becomes 104. Tiny lengths still get 1 pixel, and huge
// ones stop at 4096.
INSTANTIATE_TEST_SUITE_P(Sizes, ImageCacheRasterSizeTest,
                         ::testing::Values(RasterSizeCase{0.2f, 1}, RasterSizeCase{16, 16},
                                           RasterSizeCase{16.5f, 17}, RasterSizeCase{33, 34},
                                           RasterSizeCase{100, 100}, RasterSizeCase{101, 104},
                                           RasterSizeCase{1000, 1024}, RasterSizeCase{90000, 4096}));

// Pictures drawn by the window's renderer, into memory.
class SdlImageTest : public SvgArtTest {
protected:
    void SetUp() override {
        SvgArtTest::SetUp();
        // Set before the renderer is created, so that it finds the test's folder whenever it looks
        // the variable up.
        setenv("PELLORAN_ART_DIR", folder.c_str(), 1);
        canvas = std::make_unique<SoftwareCanvas>(100, 100);
        // Skipping here keeps the test body from running, so the tests can use the renderer
        // without checking it again. TearDown still runs.
        if (!canvas->Ready()) GTEST_SKIP() << "SDL's software renderer can't start: " << SDL_GetError();
        canvas->Renderer().Clear(kBackground);
    }
    void TearDown() override { unsetenv("PELLORAN_ART_DIR"); }

    static constexpr Color kBackground = Color::FromRgb(0x000000);
    std::unique_ptr<SoftwareCanvas> canvas;
};

TEST_F(SdlImageTest, DrawsThePictureStretchedOverItsRectangleAndTinted) {
    engine::sdl::SdlRenderer& renderer = canvas->Renderer();
    // The 40 by 20 picture is doubled in size: red covers x from 10 to 50, and white from 50 to
    // 90. The rectangle ends at y = 50.
    renderer.DrawImage("signs/halves", {10, 10, 80, 40}, Color::FromRgb(0xffffff));
    EXPECT_TRUE(canvas->Shows({20, 30}, Color::FromRgb(0xff0000)));
    EXPECT_TRUE(canvas->Shows({80, 30}, Color::FromRgb(0x808080))) << "half white over black";
    // This has to be checked before the second draw, whose rectangle starts at y = 60 and covers
    // this pixel.
    EXPECT_TRUE(canvas->Shows({50, 60}, kBackground)) << "nothing below the rectangle";

    renderer.DrawImage("signs/halves", {10, 60, 80, 40}, Color::FromRgb(0x00ff00));
    EXPECT_TRUE(canvas->Shows({20, 80}, kBackground)) << "green tint leaves nothing of the red";
    EXPECT_EQ(renderer.ImageSize("signs/halves"), (Vec2{40, 20}));
}

// Three frames at one size share a single raster. The 80 by 40 draw adds a second, and 200 frames
// without a draw are enough for both to be dropped.
TEST_F(SdlImageTest, SteadyPicturesAreRasterisedOnceAndLetGoWhenNoLongerDrawn) {
    engine::sdl::SdlRenderer& renderer = canvas->Renderer();
    for (int frame = 0; frame < 3; ++frame) {
        renderer.DrawImage("signs/halves", {0, 0, 40, 20});
        renderer.EndFrame();
    }
    EXPECT_EQ(renderer.Images().Size(), 1u);

    renderer.DrawImage("signs/halves", {0, 0, 80, 40});
    EXPECT_EQ(renderer.Images().Size(), 2u) << "a new size is a new raster";
    for (int frame = 0; frame < 200; ++frame) renderer.EndFrame();
    EXPECT_EQ(renderer.Images().Size(), 0u);
}

TEST_F(SdlImageTest, MissingArtDrawsNothing) {
    canvas->Renderer().DrawImage("nowhere/at_all", {0, 0, 100, 100});
    EXPECT_TRUE(canvas->Shows({50, 50}, kBackground));
}

}  // namespace
