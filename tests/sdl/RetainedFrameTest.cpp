#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <tuple>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/sdl/EventPump.h"
#include "engine/sdl/FrameRecorder.h"
#include "engine/sdl/RetainedFrame.h"
#include "engine/sdl/SdlRenderer.h"
#include "tests/sdl/WindowTestSupport.h"

using engine::Color;
using engine::Rect;
using engine::Vec2;
using engine::sdl::RetainedFrame;

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;
constexpr Color kSea = Color::FromRgb(0x1f6f9c);
constexpr Color kDeepSea = Color::FromRgb(0x154a6c);
constexpr Color kSand = Color::FromRgb(0xd9a566);
constexpr Color kShade = Color::FromRgb(0x000000, 0.4f);
constexpr Color kGlass = Color::FromRgb(0xfff4dc, 0.6f);

using Scene = std::function<void(engine::Renderer&)>;

// An SDL software renderer with the window's drawing on it, on a surface in memory or in a window of SDL's
// offscreen driver: what the kept picture shows, and what the same scene looks like drawn whole on a canvas
// of its own.
class Canvas {
public:
    Canvas(int width, int height, bool inWindow = false) {
        if (inWindow) {
            UseOffscreenDrivers();
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
            window_ = SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_HIDDEN);
            renderer_ = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE) : nullptr;
        } else {
            surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
            renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        }
        if (renderer_) drawing_.emplace(renderer_);
    }
    ~Canvas() {
        drawing_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
        if (window_) {
            SDL_DestroyWindow(window_);
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    bool Ready() const { return drawing_.has_value(); }
    SDL_Renderer* Sdl() const { return renderer_; }
    SDL_Window* Window() const { return window_; }
    engine::sdl::SdlRenderer& Drawing() { return *drawing_; }

    // The pixels of the renderer's current target.
    std::vector<Uint32> Pixels() const {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(renderer_, &width, &height);
        std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height);
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4);
        return pixels;
    }

private:
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::optional<engine::sdl::SdlRenderer> drawing_;
};

// The scene drawn whole, as the window drew every frame before it kept its picture.
std::vector<Uint32> DrawnWhole(const Scene& scene, int width = kWidth, int height = kHeight) {
    Canvas canvas(width, height);
    canvas.Drawing().Clear(kSea);
    scene(canvas.Drawing());
    return canvas.Pixels();
}

// The island in small: a beach, a bar that fills, a shaded panel and a glass ring over them.
Scene Island(float bar, Vec2 ring = {80, 60}, bool badge = false) {
    return [=](engine::Renderer& renderer) {
        renderer.FillRoundedRect({20, 20, 120, 80}, 12, kSand);
        renderer.FillRect({30, 70, bar, 8}, kShade);
        if (badge) renderer.FillCircle({120, 30}, 9, kGlass);
        renderer.FillRoundedRect({40, 30, 60, 30}, 8, kShade);
        for (int segment = 0; segment < 12; ++segment) {
            const float from = static_cast<float>(segment) * 0.5f;
            const float to = from + 0.5f;
            renderer.DrawLine(ring + Vec2{std::sin(from), std::cos(from)} * 18,
                              ring + Vec2{std::sin(to), std::cos(to)} * 18, 5, kGlass);
        }
    };
}

// The same scene over an opaque sea of its own, which hides the background wherever it is drawn again.
Scene AtSea(Scene scene) {
    return [=](engine::Renderer& renderer) {
        renderer.FillRect({0, 0, kWidth, kHeight}, kDeepSea);
        scene(renderer);
    };
}

// A world that pans under an interface that stays: the sea fills the screen, the island lies at origin (which
// may fall between pixels), partly off the screen near the edges, and a bar and a panel stay in place.
Scene Panned(Vec2 origin, float bar = 40, Vec2 ringInWorld = {60, 40}) {
    return [=](engine::Renderer& renderer) {
        renderer.FillRect({0, 0, kWidth, kHeight}, kDeepSea);
        renderer.FillRect({origin.x - 30, origin.y + 4, 70, 24}, kSand);
        renderer.FillRect({std::round(origin.x) + 100, std::round(origin.y) + 60, 90, 14}, kShade);
        renderer.FillRoundedRect({std::round(origin.x) + 20, std::round(origin.y) + 20, 40, 30}, 8, kSand);
        renderer.FillRoundedRect({origin.x + 70, origin.y - 20, 30, 30}, 6, kShade);
        renderer.FillCircle(origin + Vec2{110, 30}, 7, kGlass);
        renderer.DrawLine(origin + Vec2{-10, 52}, origin + Vec2{50, 52}, 3, kGlass);
        renderer.DrawLine(origin + Vec2{-15, 80}, origin + Vec2{25, 95.5f}, 4, kSand);
        renderer.FillCircle(origin + Vec2{-2, 100}, 9, kShade);
        renderer.FillPolygon(
            std::vector<Vec2>{origin + Vec2{30, 40}, origin + Vec2{50, 32.5f}, origin + Vec2{45, 55}},
            kShade);
        const Vec2 ring = origin + ringInWorld;
        for (int segment = 0; segment < 12; ++segment) {
            const float from = static_cast<float>(segment) * 0.5f;
            const float to = from + 0.5f;
            renderer.DrawLine(ring + Vec2{std::sin(from), std::cos(from)} * 8,
                              ring + Vec2{std::sin(to), std::cos(to)} * 8, 3, kGlass);
        }
        renderer.FillRect({0, 0, kWidth, 12}, kShade);
        renderer.FillRect({4, 3, bar, 6}, kGlass);
        renderer.FillRoundedRect({100, 96, 52, 18}, 6, kShade);
    };
}

class RetainedFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas.emplace(kWidth, kHeight, InWindow());
        if (!canvas->Ready()) GTEST_SKIP() << "SDL's software renderer can't start: " << SDL_GetError();
        const Uint32 format =
            canvas->Window() ? SDL_GetWindowPixelFormat(canvas->Window()) : Uint32{SDL_PIXELFORMAT_RGBA32};
        frame.emplace(canvas->Sdl(), canvas->Drawing(), format, canvas->Window());
    }
    void TearDown() override {
        frame.reset();
        canvas.reset();
    }
    // Whether the picture is kept in a window of the software renderer instead of a texture.
    virtual bool InWindow() const { return false; }

    void Show(const Scene& scene, Color background = kSea, Vec2 worldShift = {}) {
        engine::sdl::FrameRecorder recorder(canvas->Drawing(), frame->BeginFrame());
        scene(recorder);
        frame->EndFrame(background, worldShift);
        canvas->Drawing().EndFrame();
    }

    std::optional<Canvas> canvas;
    std::optional<RetainedFrame> frame;
};

struct ChangeCase {
    const char* name;
    Scene before;
    Scene after;
    friend void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.name; }
};

class RetainedFrameChangeTest : public RetainedFrameTest, public ::testing::WithParamInterface<ChangeCase> {};

}  // namespace

TEST_P(RetainedFrameChangeTest, AChangedFrameLooksExactlyAsIfDrawnWholeWhileDrawingOnlyPartOfIt) {
    Show(GetParam().before);

    Show(GetParam().after);

    EXPECT_GT(frame->LastShareDrawn(), 0.f);
    EXPECT_LT(frame->LastShareDrawn(), RetainedFrame::kShareDrawnWhole);
    EXPECT_EQ(canvas->Pixels(), DrawnWhole(GetParam().after));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RetainedFrameChangeTest,
    ::testing::Values(ChangeCase{"ABarFillsUnderAShadedPanel", Island(40), Island(70)},
                      ChangeCase{"ARingMoves", Island(40), Island(40, {84, 58})},
                      ChangeCase{"ABadgeAppearsBetweenOthers", Island(40), Island(40, {80, 60}, true)},
                      ChangeCase{"ABadgeGoes", Island(40, {80, 60}, true), Island(40)},
                      ChangeCase{"ABarFillsAtSea", AtSea(Island(40)), AtSea(Island(70))}),
    [](const auto& test) { return std::string(test.param.name); });

// The world's origin frame after frame, as a camera pan puts it: it moves by whole pixels, while what stands
// in the world may lie between pixels.
struct PanCase {
    const char* name;
    std::vector<Vec2> origins;
    // The bar on the interface, and a ring that moves in the world, in the last frame.
    float lastBar = 40;
    Vec2 lastRing = {60, 40};
    friend void PrintTo(const PanCase& c, std::ostream* out) { *out << c.name; }
};

// Each pan with the picture kept in a texture and in the window.
class RetainedFramePanTest : public RetainedFrameTest,
                             public ::testing::WithParamInterface<std::tuple<PanCase, bool>> {
protected:
    bool InWindow() const override { return std::get<1>(GetParam()); }
};

TEST_P(RetainedFramePanTest, EveryPannedFrameLooksExactlyAsIfDrawnWholeWhileDrawingOnlyPartOfIt) {
    const PanCase& pan = std::get<0>(GetParam());
    Show(Panned(pan.origins.front()));

    for (std::size_t step = 1; step < pan.origins.size(); ++step) {
        const bool last = step + 1 == pan.origins.size();
        const Scene scene =
            last ? Panned(pan.origins[step], pan.lastBar, pan.lastRing) : Panned(pan.origins[step]);
        Show(scene, kSea, pan.origins[step] - pan.origins[step - 1]);

        EXPECT_GT(frame->LastShareDrawn(), 0.f) << "step " << step;
        EXPECT_LT(frame->LastShareDrawn(), RetainedFrame::kShareDrawnWhole) << "step " << step;
        EXPECT_EQ(canvas->Pixels(), DrawnWhole(scene)) << "step " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RetainedFramePanTest,
    ::testing::Combine(
        ::testing::Values(PanCase{"Right", {{10, 12}, {13, 12}, {14, 12}}},
                          PanCase{"LeftAndUp", {{10, 12}, {6, 9}, {5, 7}}},
                          PanCase{"DiagonallyEachWay", {{10, 12}, {12, 14}, {9, 16}, {7, 13}, {10, 10}}},
                          PanCase{"BetweenPixels", {{10.25f, 12.5f}, {12.25f, 11.5f}, {15.25f, 9.5f}}},
                          PanCase{"PartlyOffTheScreen", {{-20, -15}, {-17, -13}, {-23, -9}}},
                          PanCase{"OffTheFarEdges", {{90, 80}, {93, 84}, {88, 79}}},
                          PanCase{"WhileTheBarFills", {{10, 12}, {12, 12}}, 60},
                          PanCase{"WhileTheRingMovesInTheWorld", {{10, 12}, {12, 14}}, 40, {62, 41}}),
        ::testing::Bool()),
    [](const auto& test) {
        return std::string(std::get<0>(test.param).name) + (std::get<1>(test.param) ? "InTheWindow" : "");
    });

TEST_F(RetainedFrameTest, APanOffWholePixelsOrFartherThanTheScreenIsDrawnWhole) {
    for (const Vec2 shift : {Vec2{0.5f, 0}, Vec2{kWidth, 0}, Vec2{0, -kHeight}}) {
        Show(Panned({10, 12}));

        Show(Panned(Vec2{10, 12} + shift), kSea, shift);

        EXPECT_EQ(frame->LastShareDrawn(), 1.f) << shift.x << "," << shift.y;
        EXPECT_EQ(canvas->Pixels(), DrawnWhole(Panned(Vec2{10, 12} + shift))) << shift.x << "," << shift.y;
    }
}

TEST_F(RetainedFrameTest, AFrameLikeTheLastDrawsNothingAndStillShowsThePicture) {
    Show(Island(40));

    Show(Island(40));

    EXPECT_EQ(frame->LastShareDrawn(), 0.f);
    EXPECT_EQ(canvas->Pixels(), DrawnWhole(Island(40)));
}

TEST_F(RetainedFrameTest, TheFirstFrameANewBackgroundAndANewScreenSizeAreDrawnWhole) {
    Show(Island(40));
    EXPECT_EQ(frame->LastShareDrawn(), 1.f);

    Show(Island(40), kSand);
    EXPECT_EQ(frame->LastShareDrawn(), 1.f);

    // A target of another size stands for a resized window: the kept picture is made anew at its size.
    SDL_Texture* resized =
        SDL_CreateTexture(canvas->Sdl(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, 100, 90);
    ASSERT_NE(resized, nullptr) << SDL_GetError();
    SDL_SetRenderTarget(canvas->Sdl(), resized);
    Show(Island(40));
    EXPECT_EQ(frame->LastShareDrawn(), 1.f);
    EXPECT_EQ(canvas->Pixels(), DrawnWhole(Island(40), 100, 90));
    SDL_SetRenderTarget(canvas->Sdl(), nullptr);
    SDL_DestroyTexture(resized);
}

TEST_F(RetainedFrameTest, APictureTheRendererLostIsDrawnWholeOnTheNextFrame) {
    Show(Island(40));

    frame->Invalidate();
    Show(Island(40));

    EXPECT_EQ(frame->LastShareDrawn(), 1.f);
    EXPECT_EQ(canvas->Pixels(), DrawnWhole(Island(40)));
}

class RenderResetEventTest : public WindowBackendTest, public ::testing::WithParamInterface<SDL_EventType> {};

TEST_P(RenderResetEventTest, TheEventPumpPassesOnOnceThatTheTargetsWereLost) {
    engine::sdl::EventPump pump;
    SDL_Event reset{};
    reset.type = GetParam();
    Push(reset);

    pump.Poll(*engine, {});

    EXPECT_TRUE(pump.TakeRenderTargetsLost());
    EXPECT_FALSE(pump.TakeRenderTargetsLost());
}

INSTANTIATE_TEST_SUITE_P(Events, RenderResetEventTest,
                         ::testing::Values(SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET));
