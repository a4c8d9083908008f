/*
 * Checks where UI elements end up on screen, what they draw and in which order, and how text is
 * broken and sized. Most tests build elements under one canvas with AddElement and then either
 * compare ScreenRect with figures worked out by hand or draw into a RecordingRenderer and read
 * back its calls. Anchors, pivots and anchored positions have y pointing up, while screen rects
 * start at the top left with y pointing down. Font metrics are replaced by a fixed width per
 * character, so the expected line breaks and sizes can be worked out by counting letters.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vec2;

// Keeps what was drawn; text is ten pixels wide per character at size 10, scaling with the size.
class RecordingRenderer : public engine::Renderer {
public:
    // Shapes fill rect and leave position empty; text does the reverse and also sets textSize. For
    // text, what holds the drawn line itself, so a label reading "rect" could not be told from a
    // shape by that field.
    struct Call {
        std::string what;
        Rect rect;
        float radius = 0;
        engine::Color color;
        Vec2 position;
        float textSize = 0;
    };
    std::vector<Call> calls;

    Vec2 ScreenSize() const override { return engine::Screen::Size(); }
    void FillRect(Rect rect, engine::Color color) override { calls.push_back({"rect", rect, 0, color, {}}); }
    void FillRoundedRect(Rect rect, float radius, engine::Color color) override {
        calls.push_back({"rounded", rect, radius, color, {}});
    }
    // Circles, polygons and lines are dropped, so a test that counts calls does not see them.
    void FillCircle(Vec2, float, engine::Color) override {}
    void FillPolygon(std::span<const Vec2>, engine::Color) override {}
    void DrawLine(Vec2, Vec2, float, engine::Color) override {}
    void DrawText(std::string_view text, Vec2 position, float pixelSize, engine::Color color,
                  engine::TextAlign) override {
        calls.push_back({std::string(text), {}, 0, color, position, pixelSize});
    }
    // Width is characters times pixel size and height is one pixel size: "abcd" at size 12
    // measures 48 by 12.
    Vec2 MeasureText(std::string_view text, float pixelSize) override {
        return {static_cast<float>(text.size()) * pixelSize, pixelSize};
    }
};

// Compares field by field with a small tolerance, since scales such as 0.5625 leave rounding
// errors that an exact Rect comparison would trip over.
void ExpectNear(Rect actual, Rect expected) {
    constexpr float kTolerance = 1e-3f;
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.width, expected.width, kTolerance);
    EXPECT_NEAR(actual.height, expected.height, kTolerance);
}

class UiLayoutTest : public HeadlessEngineTest {
protected:
    UiLayoutTest() : canvas(engine::SceneManager::CreateObject("canvas")) {
        canvas.AddComponent<engine::Canvas>();
    }
    // The screen size is global state, so it is put back here for the tests that run afterwards in
    // the same process.
    ~UiLayoutTest() override { engine::Screen::SetSize(engine::Screen::kVirtualSize); }

    // Anchors are fractions of the parent's rect, with (0, 0) at its lower left. sizeDelta is
    // added to the span between the anchors, so it is the full size where both anchors coincide
    // and a difference, possibly negative, where they are apart.
    RectTransform& AddElement(engine::SceneObject& parent, const char* name, Vec2 anchorMin, Vec2 anchorMax,
                              Vec2 pivot, Vec2 position, Vec2 sizeDelta) {
        auto& rect = parent.CreateChild(name).AddComponent<RectTransform>();
        rect.anchorMin = anchorMin;
        rect.anchorMax = anchorMax;
        rect.pivot = pivot;
        rect.SetAnchoredPosition(position);
        rect.sizeDelta = sizeDelta;
        return rect;
    }

    engine::SceneObject& canvas;
};

struct ScreenCase {
    const char* name;
    Vec2 screen;

    friend void PrintTo(const ScreenCase& c, std::ostream* out) { *out << '"' << c.name << '"'; }
};

class UiLayoutOnScreensTest : public UiLayoutTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(UiLayoutOnScreensTest, AnchoredElementsKeepToTheirEdgesAndScaleWithTheReferenceScreen) {
    const Vec2 screen = GetParam().screen;
    engine::Screen::SetSize(screen);
    // The smaller ratio wins, so the 1080×1920 reference area always fits. LandscapeWindow gives
    // min(1.78, 0.5625) = 0.5625, and TallPhone gives min(1, 1.25) = 1.
    const float scale = std::min(screen.x / 1080, screen.y / 1920);
    EXPECT_FLOAT_EQ(canvas.GetComponent<engine::Canvas>()->ScaleFactor(), scale);

    // A bar across the top, 200 units high; a 100-unit button 20 units in from the lower-right corner; a
    // centred 400×300 panel moved 50 units up.
    auto& bar = AddElement(canvas, "bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200});
    auto& corner = AddElement(canvas, "corner", {1, 0}, {1, 0}, {1, 0}, {-20, 20}, {100, 100});
    auto& panel = AddElement(canvas, "panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 50}, {400, 300});

    ExpectNear(bar.ScreenRect(), {0, 0, screen.x, 200 * scale});
    // The pivot is the lower-right corner, held 20 units from both edges. The left edge is thus 20
    // + 100 = 120 units in from the right, and the top edge 120 units up from the bottom.
    ExpectNear(corner.ScreenRect(),
               {screen.x - 120 * scale, screen.y - 120 * scale, 100 * scale, 100 * scale});
    // Moving up lowers the screen y: half the height is 150, plus the shift of 50, so the top is
    // 200 units above the screen's centre.
    ExpectNear(panel.ScreenRect(),
               {screen.x / 2 - 200 * scale, screen.y / 2 - 200 * scale, 400 * scale, 300 * scale});
    // Size is in canvas units, not pixels: on LandscapeWindow the bar is 1920 / 0.5625, about 3413
    // units wide.
    EXPECT_NEAR(bar.Size().x, screen.x / scale, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Screens, UiLayoutOnScreensTest,
                         ::testing::Values(ScreenCase{"Reference", {1080, 1920}},
                                           ScreenCase{"HalfSize", {540, 960}},
                                           ScreenCase{"TallPhone", {1080, 2400}},
                                           ScreenCase{"LandscapeWindow", {1920, 1080}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(UiLayoutTest, ChildrenFollowTheirParentsRectScaleAndPosition) {
    auto& panel = AddElement(canvas, "panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
    // The anchors span the left half of the 400-unit panel, 200 units; the size of -20 leaves 180,
    // and the position moves the left edge 10 units in.
    auto& inner = AddElement(panel.Owner(), "inner", {0, 0}, {0.5f, 1}, {0, 0}, {10, 0}, {-20, 0});
    auto& plain = panel.Owner().CreateChild("plain");  // no RectTransform: fills its parent

    EXPECT_EQ(inner.ScreenRect(), (Rect{340 + 10, 860, 180, 200}));
    EXPECT_EQ(RectTransform::PlacementOf(plain).rect, panel.ScreenRect());

    // A window scaled to one half around its centre and slid 100 units to the right.
    panel.GetTransform().localScale = {0.5f, 0.5f, 1};
    // The shift is measured in the parent's units, so the panel's own scale does not halve it: its
    // centre goes from x 540 to 640.
    panel.SetAnchoredPosition({100, 0});
    EXPECT_EQ(panel.ScreenRect(), (Rect{640 - 100, 960 - 50, 200, 100}));
    // Inside the scaled panel everything halves: the inset of 10 becomes 5 pixels and the width of
    // 180 becomes 90.
    EXPECT_EQ(inner.ScreenRect(), (Rect{540 + 5, 910, 90, 100}));
    // The canvas scale of 1 times the panel's 0.5; an element inherits the scales of its
    // ancestors.
    EXPECT_FLOAT_EQ(RectTransform::PlacementOf(inner.Owner()).pixelsPerUnit, 0.5f);
}

TEST_F(UiLayoutTest, ElementsDrawInHierarchyOrderFadedByTheirGroups) {
    auto& back = canvas.CreateChild("back");
    back.AddComponent<engine::Image>().color = engine::Color{1, 0, 0, 1};
    auto& window = canvas.CreateChild("window");
    window.AddComponent<engine::CanvasGroup>().alpha = 0.5f;
    auto& frame = window.CreateChild("frame");
    // This second group lies inside the first and their alphas multiply: 0.5 × 0.5 = 0.25, the
    // value expected of the recorded colour.
    frame.AddComponent<engine::CanvasGroup>().alpha = 0.5f;
    auto& rounded = frame.AddComponent<engine::Image>();
    rounded.cornerRadius = 24;
    auto& hidden = canvas.CreateChild("hidden");
    // A fully transparent image issues no draw call at all, which is why two calls are expected
    // from three images.
    hidden.AddComponent<engine::Image>().color.a = 0;

    RecordingRenderer renderer;
    engine->Draw(renderer);
    ASSERT_EQ(renderer.calls.size(), 2u);
    EXPECT_EQ(renderer.calls[0].what, "rect");
    EXPECT_EQ(renderer.calls[0].rect, (Rect{0, 0, 1080, 1920}));
    EXPECT_EQ(renderer.calls[1].what, "rounded");
    EXPECT_FLOAT_EQ(renderer.calls[1].color.a, 0.25f);
    EXPECT_FLOAT_EQ(renderer.calls[1].radius, 24);

    // As first sibling the window is drawn before the back image, so the plain rect moves from
    // call 0 to call 1.
    window.SetAsFirstSibling();
    // The renderer only appends, so the earlier frame has to be cleared before the next one is
    // counted.
    renderer.calls.clear();
    engine->Draw(renderer);
    ASSERT_EQ(renderer.calls.size(), 2u);
    EXPECT_EQ(renderer.calls[1].what, "rect");

    canvas.GetComponent<engine::Canvas>()->SetEnabled(false);
    renderer.calls.clear();
    engine->Draw(renderer);
    EXPECT_TRUE(renderer.calls.empty());
}

TEST_F(UiLayoutTest, TextWrapsAtItsWidthAndAlignsInsideItsRect) {
    auto& label = AddElement(canvas, "label", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {60, 100});
    auto& text = label.Owner().AddComponent<engine::Text>();
    // At 10 pixels a character "aa bb" takes 50 of the 60 available, while "aa bb cc" would take
    // 80, so "cc" wraps. The newline then starts "dd" on its own line, although "cc dd" would have
    // fitted in 50.
    text.text = "aa bb cc\ndd";
    text.fontSize = 10;  // ten pixels per character in the recording renderer
    text.wrap = true;
    text.alignment = engine::TextAlign::Center;
    text.verticalAlignment = engine::VerticalAlign::Top;

    RecordingRenderer renderer;
    engine->Draw(renderer);
    ASSERT_EQ(renderer.calls.size(), 3u);
    EXPECT_EQ(renderer.calls[0].what, "aa bb");
    EXPECT_EQ(renderer.calls[1].what, "cc");
    EXPECT_EQ(renderer.calls[2].what, "dd");
    const Rect rect = label.ScreenRect();
    // For centred text the renderer receives the middle of the line, not its left end, hence the
    // rect's centre as x. Top alignment puts the first line at the rect's upper edge.
    EXPECT_EQ(renderer.calls[0].position, (Vec2{rect.Center().x, rect.y}));
    EXPECT_GT(renderer.calls[1].position.y, renderer.calls[0].position.y);
}

struct GrowthCase {
    const char* name;
    const char* text;
    Vec2 box;
    bool wrap;
    float scale;
    // The pixel size expected on screen. The canvas scale is 1 in these tests, so it compares
    // directly with fontSize times scale.
    float drawnSize;

    friend void PrintTo(const GrowthCase& c, std::ostream* out) { *out << '"' << c.name << '"'; }
};

class UiTextSizeTest : public UiLayoutTest, public ::testing::WithParamInterface<GrowthCase> {};

TEST_P(UiTextSizeTest, TheTextSizeGrowsALabelAsFarAsItsBoxHasRoomAndATooLongTextShrinksToFit) {
    auto& label =
        AddElement(canvas, "label", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, GetParam().box);
    auto& text = label.Owner().AddComponent<engine::Text>();
    text.text = GetParam().text;
    text.fontSize = 10;  // ten pixels per character in the recording renderer
    text.wrap = GetParam().wrap;
    // The scale is static and shared by all labels, so every case sets its own, including those
    // that want 1.
    engine::Text::SetSizeScale(GetParam().scale);

    RecordingRenderer renderer;
    engine->Draw(renderer);
    // Layout is asked separately from drawing and has to arrive at the same size, so that callers
    // measuring a label see what is really drawn.
    const engine::Text::Block block = text.Layout(renderer);

    // Without this the loop below would pass on an empty list.
    ASSERT_FALSE(renderer.calls.empty());
    for (const auto& call : renderer.calls) EXPECT_EQ(call.textSize, GetParam().drawnSize) << call.what;
    EXPECT_EQ(block.pixelSize, GetParam().drawnSize);
    // 5 is the lower limit, half of fontSize. Text that reaches it may overflow: ten characters at
    // 5 pixels need 50 in a box of 30, so the box check is skipped.
    if (GetParam().drawnSize > 5) {
        EXPECT_LE(block.size.x, GetParam().box.x) << "the label keeps inside its box";
        EXPECT_LE(block.size.y, GetParam().box.y);
    }
}

// Sizes come out as whole numbers: 50 / 4 = 12.5 gives 12 and 30 / 4 = 7.5 gives 7. In the last
// case the words stand on two lines and the wanted size of 20 does not fit a height of 40, so a
// line takes a little more room than its pixel size.
INSTANTIATE_TEST_SUITE_P(
    Sizes, UiTextSizeTest,
    ::testing::Values(GrowthCase{"NormalKeepsTheSize", "abcd", {400, 100}, false, 1, 10},
                      GrowthCase{"RoomToGrowAllTheWay", "abcd", {400, 100}, false, 1.5f, 15},
                      GrowthCase{"StopsAtTheBoxWidth", "abcd", {50, 100}, false, 2, 12},
                      GrowthCase{"StopsAtTheBoxHeight", "ab", {400, 15}, false, 2, 15},
                      GrowthCase{"ATooLongTextShrinksToFit", "abcd", {30, 100}, false, 1, 7},
                      GrowthCase{"ATooLongTextShrinksAtEverySize", "abcd", {30, 100}, false, 2, 7},
                      GrowthCase{"NoSmallerThanHalfItsSize", "abcdefghij", {30, 100}, false, 1, 5},
                      GrowthCase{"AWrappedLabelGrowsIntoMoreLines", "aa bb", {60, 100}, true, 2, 20},
                      GrowthCase{"AWrappedLabelStopsWhenItsLinesFillTheBox", "aa bb", {60, 40}, true, 2, 18}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct BreakCase {
    const char* text;
    float maxWidth;
    std::vector<std::string> lines;

    friend void PrintTo(const BreakCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }
};

// Needs no engine fixture, because BreakLines is static and is handed its measuring function.
class UiTextBreakTest : public ::testing::TestWithParam<BreakCase> {};

TEST_P(UiTextBreakTest, LinesBreakAtNewlinesAndBetweenWordsThatWouldOverflow) {
    // One unit per character, so maxWidth is simply a number of letters.
    const auto widthOf = [](std::string_view line) { return static_cast<float>(line.size()); };
    EXPECT_EQ(engine::Text::BreakLines(GetParam().text, widthOf, GetParam().maxWidth), GetParam().lines);
}

// A width of 0 means no limit, and a line exactly as wide as the limit still fits: "one two" is 7.
// A word longer than the limit keeps a line to itself instead of being cut, runs of spaces shrink
// to one, and empty text still yields one empty line.
INSTANTIATE_TEST_SUITE_P(Cases, UiTextBreakTest,
                         ::testing::Values(BreakCase{"one two three", 0, {"one two three"}},
                                           BreakCase{"one two three", 7, {"one two", "three"}},
                                           BreakCase{"a\n\nb", 0, {"a", "", "b"}},
                                           BreakCase{"unbreakable word", 4, {"unbreakable", "word"}},
                                           BreakCase{"  spaced   out ", 20, {"spaced out"}},
                                           BreakCase{"", 5, {""}}));

}  // namespace
