/*
 * Draws shapes and text with SdlRenderer on a software canvas and judges them by the colours of
 * single pixels. SetUp fills the canvas with one background colour, so a pixel that still shows it
 * counts as untouched. Shapes are checked at listed points, text by the span of columns it inks.
 * One test also follows the renderer's store of texts, which lets go of unused entries as frames
 * end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/sdl/SoftwareCanvas.h"

using engine::Color;
using engine::Vec2;

namespace {

constexpr Color kBackground = Color::FromRgb(0x102030);
constexpr Color kPaint = Color::FromRgb(0xf0c040);

class SdlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so the tests needn't ask for Ready()
        // themselves.
        if (!canvas.Ready()) GTEST_SKIP() << "SDL's software renderer can't start: " << SDL_GetError();
        canvas.Renderer().Clear(kBackground);
    }

    // Columns that the text painted in one row band, as the leftmost and rightmost inked x.
    std::pair<int, int> InkedColumns(float top, float bottom) {
        // The span starts out empty, so a band without ink returns {200, -1};
        // EmptyTextDrawsNothing relies on that -1.
        int left = kSize;
        int right = -1;
        for (int x = 0; x < kSize; ++x) {
            for (float y = top; y < bottom; ++y) {
                if (canvas.Shows({static_cast<float>(x), y}, kBackground)) continue;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        return {left, right};
    }

    static constexpr int kSize = 200;
    SoftwareCanvas canvas{kSize, kSize};
};

struct ShapeCase {
    const char* name;
    std::function<void(engine::Renderer&)> draw;
    std::vector<Vec2> inside;
    std::vector<Vec2> outside;
    friend void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.name; }
};

class SdlRendererShapeTest : public SdlRendererTest, public ::testing::WithParamInterface<ShapeCase> {};

// The corner at (60, 60) points inward and makes the shape concave. Filling the convex hull
// instead would paint (70, 70), which the cases list as outside.
const std::vector<Vec2> kLShape{{20, 20}, {180, 20}, {180, 60}, {60, 60}, {60, 180}, {20, 180}};

}  // namespace

TEST_P(SdlRendererShapeTest, PaintsInsideTheShapeAndNothingOutside) {
    const ShapeCase& shape = GetParam();

    shape.draw(canvas.Renderer());

    for (const Vec2 point : shape.inside)
        EXPECT_TRUE(canvas.Shows(point, kPaint)) << point.x << "," << point.y;
    for (const Vec2 point : shape.outside) {
        EXPECT_TRUE(canvas.Shows(point, kBackground)) << point.x << "," << point.y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, SdlRendererShapeTest,
    ::testing::Values(ShapeCase{"Rect",
                                [](engine::Renderer& r) {
                                    r.FillRect({20, 30, 100, 50}, kPaint);
                                },
                                {{21, 31}, {118, 78}, {70, 55}},
                                {{18, 55}, {122, 55}, {70, 28}, {70, 82}}},
                      ShapeCase{"Circle",
                                [](engine::Renderer& r) {
                                    // (130, 130) lies within the circle's bounding square but 42.4
                                    // from the centre, so it must stay empty.
                                    r.FillCircle({100, 100}, 40, kPaint);
                                },
                                {{100, 100}, {137, 100}, {100, 63}, {75, 125}},
                                {{100, 143}, {130, 130}, {57, 100}}},
                      ShapeCase{"RoundedRectCutsItsCorners",
                                [](engine::Renderer& r) {
                                    // The first corner is rounded about (60, 60): (42, 42) is 25.5
                                    // away, beyond the radius of 20, while (55, 55) is 7.1 away
                                    // and must be painted.
                                    r.FillRoundedRect({40, 40, 120, 80}, 20, kPaint);
                                },
                                {{100, 80}, {42, 80}, {100, 42}, {55, 55}},
                                {{42, 42}, {157, 117}, {38, 80}}},
                      ShapeCase{"ConcavePolygonLeavesItsNotchEmpty",
                                [](engine::Renderer& r) { r.FillPolygon(kLShape, kPaint); },
                                {{40, 150}, {150, 40}, {25, 25}},
                                {{120, 120}, {70, 70}, {185, 100}}},
                      ShapeCase{"ConcavePolygonTheOtherWayRound",
                                [](engine::Renderer& r) {
                                    // The same corners in reverse order: the fill mustn't depend
                                    // on which way round they run.
                                    r.FillPolygon(std::vector<Vec2>(kLShape.rbegin(), kLShape.rend()),
                                                  kPaint);
                                },
                                {{40, 150}, {150, 40}},
                                {{120, 120}, {70, 70}}},
                      ShapeCase{"ThickLine",
                                [](engine::Renderer& r) {
                                    // The width of 10 lies evenly about the centre line, so y from
                                    // 95 to 105 is painted.
                                    r.DrawLine({20, 100}, {180, 100}, 10, kPaint);
                                },
                                {{100, 97}, {100, 103}, {25, 100}},
                                {{100, 108}, {100, 92}, {10, 100}, {190, 100}}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(SdlRendererTest, TranslucentColoursBlendWithWhatIsBelow) {
    // Over black a blend comes down to colour times alpha, so white at 0.5 gives 0.5 and red at
    // 0.25 gives 0.25.
    canvas.Renderer().Clear(Color::FromRgb(0x000000));

    canvas.Renderer().FillRect({0, 0, 100, 100}, Color{1, 1, 1, 0.5f});
    canvas.Renderer().FillCircle({150, 150}, 30, Color{1, 0, 0, 0.25f});

    EXPECT_TRUE(canvas.Shows({50, 50}, {0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(canvas.Shows({150, 150}, {0.25f, 0, 0}));
}

TEST_F(SdlRendererTest, TextInksWithinItsMeasuredWidthForEachAlignment) {
    const std::string text = "Pelloran 42";
    const float size = 24;
    const Vec2 measured = canvas.Renderer().MeasureText(text, size);
    ASSERT_GT(measured.x, 0) << "no font: DejaVu Sans must be installed (fonts-dejavu-core)";

    struct AlignCase {
        engine::TextAlign align;
        float anchorX;
        // For a measured width of 120, text centred at 100 starts at 40, and text ending at 190
        // starts at 70.
        float expectedLeft;
    };
    const AlignCase cases[] = {
        {engine::TextAlign::Left, 10, 10},
        {engine::TextAlign::Center, 100, 100 - measured.x / 2},
        {engine::TextAlign::Right, 190, 190 - measured.x},
    };
    float top = 5;
    for (const AlignCase& c : cases) {
        canvas.Renderer().DrawText(text, {c.anchorX, top}, size, kPaint, c.align);
        const auto [left, right] = InkedColumns(top, top + measured.y);
        EXPECT_GE(left, c.expectedLeft - 1) << static_cast<int>(c.align);
        EXPECT_LE(right, c.expectedLeft + measured.x + 1) << static_cast<int>(c.align);
        // Without this, text that was cut short would still pass the two bounds above.
        EXPECT_GT(right - left, measured.x * 0.8f) << static_cast<int>(c.align);
        // The canvas isn't cleared between cases, so each gets a band of its own and the ink of
        // the last one isn't counted.
        top += measured.y + 10;
    }
}

TEST_F(SdlRendererTest, SteadyTextIsRasterisedOnceAndLetGoWhenNoLongerDrawn) {
    engine::sdl::SdlRenderer& renderer = canvas.Renderer();
    for (int frame = 0; frame < 30; ++frame) {
        renderer.DrawText("Gold 120", {10, 10}, 20, kPaint);
        renderer.DrawText("Gold 120", {10, 40}, 20, kPaint);
        renderer.DrawText("Gold 120", {10, 70}, 32, kPaint);
        renderer.EndFrame();
    }
    // Three draws a frame leave two entries: the two at size 20 share one although their positions
    // differ, and size 32 needs its own.
    EXPECT_EQ(renderer.Texts().Size(), 2u);

    for (int frame = 0; frame < 200; ++frame) {
        renderer.DrawText("Gems 3", {10, 10}, 20, kPaint);
        renderer.EndFrame();
    }
    // After 200 frames without "Gold 120" both its entries are gone, and only "Gems 3" is left.
    EXPECT_EQ(renderer.Texts().Size(), 1u);
}

TEST_F(SdlRendererTest, EmptyTextDrawsNothing) {
    canvas.Renderer().DrawText("", {10, 10}, 20, kPaint);

    EXPECT_EQ(InkedColumns(0, 40).second, -1);
    EXPECT_EQ(canvas.Renderer().Texts().Size(), 0u);
}
