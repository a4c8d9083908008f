/*
 * Runs the real window back end on the offscreen driver with PELLORAN_SCREENSHOT set, then reads
 * the written PNG back with SDL_image and samples its pixels. The variable holds either a .png
 * path, which receives the last frame when the run ends, or a folder, which receives the frames
 * asked for by name. Destroying the engine is what ends a run, so the tests that load a picture
 * reset it first. Refused requests are checked through the warnings they log.
 */
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/FrameCapture.h"
#include "engine/world/Camera.h"
#include "tests/sdl/WindowTestSupport.h"

namespace {

constexpr engine::Color kSky = engine::Color::FromRgb(0x3080c0);
constexpr engine::Color kPaint = engine::Color::FromRgb(0xe04020);

// Paints the left half of the screen.
class LeftHalf : public engine::Component {
public:
    engine::DrawLayer Layer() const override { return engine::DrawLayer::World; }
    void Draw(engine::Renderer& renderer) const override {
        const engine::Vec2 size = renderer.ScreenSize();
        // On a 640 by 360 screen this fills x from 0 to 320 over the full height, so samples taken
        // at x 160 and 480 fall well inside the painted and the bare half.
        renderer.FillRect({0, 0, size.x / 2, size.y}, kPaint);
    }
};

std::filesystem::path DataFolder() {
    return std::getenv("PELLORAN_DATA_DIR");
}

class WindowScreenshotTest : public WindowBackendTest {
protected:
    void SetUp() override {
        // The variable must be in place before the base SetUp, because the back end reads it while
        // being created.
        setenv("PELLORAN_SCREENSHOT", shot.c_str(), 1);
        WindowBackendTest::SetUp();
    }
    void TearDown() override {
        // The engine ends while the variable is still set; it is cleared afterwards so that later
        // tests in the process don't capture too.
        WindowBackendTest::TearDown();
        unsetenv("PELLORAN_SCREENSHOT");
    }

    std::filesystem::path shot = DataFolder() / "last-frame.png";
};

// Expects four bytes a pixel in the order red, green, blue, alpha, and steps rows by pitch because
// a row may be padded. Colour parts run from 0 to 1, so they are scaled to bytes and may differ by
// 2.5: a wanted red of 48 accepts 46 to 50. Alpha is not compared.
bool Shows(SDL_Surface* image, int x, int y, engine::Color color) {
    const auto* pixel = static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4;
    const auto near = [](Uint8 value, float wanted) { return std::abs(value - wanted * 255) <= 2.5f; };
    return near(pixel[0], color.r) && near(pixel[1], color.g) && near(pixel[2], color.b);
}

}  // namespace

TEST_F(WindowScreenshotTest, TheLastFrameIsWrittenAsPngWhenTheRunEnds) {
    engine::SceneManager::CreateObject("Camera").AddComponent<engine::Camera>().background = kSky;
    engine::SceneObject& painter = engine::SceneManager::CreateObject("Painter");
    painter.AddComponent<LeftHalf>();
    for (int frame = 0; frame < 2; ++frame) engine->Step();
    // Read now, since the engine is gone by the time the picture's size is compared.
    const engine::Vec2 screen = engine::Screen::Size();
    // The last frame before the end shows the camera's background only.
    painter.SetActive(false);
    engine->Step();
    // Nothing is written while frames run, which also shows that the file found later comes from
    // this run.
    EXPECT_FALSE(std::filesystem::exists(shot));

    engine.reset();

    ASSERT_TRUE(std::filesystem::exists(shot));
    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // A PNG may load in another pixel layout, such as three bytes a pixel; Shows can index only
    // this one.
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, static_cast<int>(screen.x));
    EXPECT_EQ(image->h, static_cast<int>(screen.y));
    // The left sample would be kPaint if one of the two earlier frames had been saved.
    EXPECT_TRUE(Shows(image, image->w / 4, image->h / 2, kSky));
    EXPECT_TRUE(Shows(image, image->w * 3 / 4, image->h / 2, kSky));
    SDL_FreeSurface(image);
}

TEST_F(WindowScreenshotTest, PaintedFramesAppearInTheScreenshot) {
    engine::SceneManager::CreateObject("Camera").AddComponent<engine::Camera>().background = kSky;
    engine::SceneManager::CreateObject("Painter").AddComponent<LeftHalf>();
    for (int frame = 0; frame < 3; ++frame) engine->Step();

    engine.reset();

    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(Shows(image, image->w / 4, image->h / 2, kPaint));
    EXPECT_TRUE(Shows(image, image->w * 3 / 4, image->h / 2, kSky));
    SDL_FreeSurface(image);
}

TEST(WindowScreenshotPathTest, APathThatIsNotPngIsRefusedWithAMessage) {
    LogCapture logs;
    setenv("PELLORAN_SCREENSHOT", "frame.jpg", 1);
    UseOffscreenDrivers();
    std::string error;
    std::unique_ptr<engine::Backend> backend = engine::sdl::CreateWindowBackend({}, error);
    if (!backend) GTEST_SKIP() << "SDL's offscreen video driver can't start here: " << error;

    // The back end was still created, so a refused path costs a warning and not the window.
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "must name a .png file"));
    unsetenv("PELLORAN_SCREENSHOT");
}

namespace {

// The capture asked for as a folder, where a scenario's shots go by name.
class WindowNamedShotTest : public WindowBackendTest {
protected:
    void SetUp() override {
        setenv("PELLORAN_SCREENSHOT", folder.c_str(), 1);
        WindowBackendTest::SetUp();
    }
    void TearDown() override {
        WindowBackendTest::TearDown();
        unsetenv("PELLORAN_SCREENSHOT");
    }

    std::filesystem::path folder = DataFolder() / "shots";
};

}  // namespace

TEST_F(WindowNamedShotTest, ANamedFrameIsWrittenIntoTheFolderOnceDrawnAndNoLastFrameFollows) {
    engine::SceneManager::CreateObject("Camera").AddComponent<engine::Camera>().background = kSky;
    engine::SceneObject& painter = engine::SceneManager::CreateObject("Painter");
    painter.AddComponent<LeftHalf>();
    engine->Step();

    ASSERT_TRUE(engine::sdl::FrameCapture::SaveCurrentFrameAs("painted"));
    EXPECT_FALSE(std::filesystem::exists(folder / "painted.png")) << "written once the frame is drawn";
    // This frame, still painted, is the one that meets the request.
    engine->Step();
    // Later frames show only the background, so a picture taken too late would fail the colour
    // check on the left half.
    painter.SetActive(false);
    engine->Step();
    engine.reset();

    SDL_Surface* loaded = IMG_Load((folder / "painted.png").c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(Shows(image, image->w / 4, image->h / 2, kPaint)) << "the frame asked for, not a later one";
    SDL_FreeSurface(image);
    // The empty braces become the end iterator, so this counts the folder's entries; a last frame
    // saved at shutdown would make it two.
    const auto files = std::distance(std::filesystem::directory_iterator(folder), {});
    EXPECT_EQ(files, 1) << "a folder gets the named frames only";
}

TEST(WindowScreenshotPathTest, ANamedFrameWithNoCapturingWindowIsRefusedWithAMessage) {
    LogCapture logs;

    // No back end was created in this test, so there is no frame to take.
    EXPECT_FALSE(engine::sdl::FrameCapture::SaveCurrentFrameAs("island"));
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "island.png is not written"));
}
