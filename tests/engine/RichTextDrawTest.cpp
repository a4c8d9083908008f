#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InlineIcons.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;

constexpr Color kLabelColor = Color::FromRgb(0x4a2f1b);
constexpr int kTestIcon = 0;

// Keeps the letters drawn with their face, size, colour and place. Regular letters are as wide as they are
// tall; bold ones a quarter wider, so a layout that measures bold letters as regular ones shows.
class FaceRecordingRenderer : public engine::Renderer {
public:
    struct Letters {
        std::string text;
        bool bold = false;
        float size = 0;
        Color color;
        Vec2 position;
    };
    std::vector<Letters> drawn;

    Vec2 ScreenSize() const override { return engine::Screen::Size(); }
    void FillRect(Rect, Color) override {}
    void FillRoundedRect(Rect, float, Color) override {}
    void FillCircle(Vec2, float, Color) override {}
    void FillPolygon(std::span<const Vec2>, Color) override {}
    void DrawLine(Vec2, Vec2, float, Color) override {}
    void DrawText(std::string_view text, Vec2 position, float pixelSize, Color color,
                  engine::TextAlign) override {
        drawn.push_back({std::string(text), false, pixelSize, color, position});
    }
    void DrawBoldText(std::string_view text, Vec2 position, float pixelSize, Color color,
                      engine::TextAlign) override {
        drawn.push_back({std::string(text), true, pixelSize, color, position});
    }
    Vec2 MeasureText(std::string_view text, float pixelSize) override {
        return {static_cast<float>(text.size()) * pixelSize, pixelSize};
    }
    Vec2 MeasureBoldText(std::string_view text, float pixelSize) override {
        return {static_cast<float>(text.size()) * pixelSize * 1.25f, pixelSize};
    }
};

// A rich label of letter size 10 at the top left of a 600 × 400 box on the reference screen, where one
// canvas unit is one pixel.
class RichTextDrawTest : public HeadlessEngineTest {
protected:
    RichTextDrawTest() {
        auto& canvas = engine::SceneManager::CreateObject("canvas");
        canvas.AddComponent<engine::Canvas>();
        auto& box = canvas.CreateChild("label").AddComponent<engine::RectTransform>();
        box.anchorMin = box.anchorMax = box.pivot = {0, 1};
        box.sizeDelta = {600, 400};
        label = &box.Owner().AddComponent<engine::Text>();
        label->richText = true;
        label->fontSize = 10;
        label->color = kLabelColor;
        label->verticalAlignment = engine::VerticalAlign::Top;
        engine::InlineIcons::Register(
            kTestIcon, [this](engine::Renderer&, Rect square, Color) { iconSquares.push_back(square); });
    }
    ~RichTextDrawTest() override { engine::InlineIcons::Register(kTestIcon, {}); }

    const std::vector<FaceRecordingRenderer::Letters>& Draw(const std::string& text) {
        label->text = text;
        renderer.drawn.clear();
        engine->Draw(renderer);
        return renderer.drawn;
    }

    engine::Text* label = nullptr;
    FaceRecordingRenderer renderer;
    std::vector<Rect> iconSquares;
};

TEST_F(RichTextDrawTest, BoldLettersAreDrawnAndMeasuredInTheBoldFace) {
    const auto& drawn = Draw("<b>Hi</b> there");

    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].text, "Hi");
    EXPECT_TRUE(drawn[0].bold);
    EXPECT_FALSE(drawn[1].bold);
    // "Hi" is 25 wide in bold, then a space of 10.
    EXPECT_FLOAT_EQ(drawn[1].position.x - drawn[0].position.x, 35);
}

TEST_F(RichTextDrawTest, SizedLettersAreDrawnAtTheirOwnSizeAndMakeTheirLineTaller) {
    const auto& drawn = Draw("<size=200%>Big</size>\nsmall");

    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_FLOAT_EQ(drawn[0].size, 20);
    EXPECT_FLOAT_EQ(drawn[1].size, 10);
    // The first line is as tall as its 20-pixel letters with their line spacing.
    EXPECT_FLOAT_EQ(drawn[1].position.y - drawn[0].position.y, 24);
}

TEST_F(RichTextDrawTest, ColouredLettersTakeTheirColourAndTheRestKeepsTheLabels) {
    const auto& drawn = Draw("<color=#ff0000>red</color> ink");

    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].color, Color::FromRgb(0xff0000));
    EXPECT_EQ(drawn[1].color, kLabelColor);
}

TEST_F(RichTextDrawTest, AnIconReservesItsWidthAndAMarginBeforeTheLettersAfterIt) {
    const auto& drawn = Draw("<sprite=0>12");

    ASSERT_EQ(iconSquares.size(), 1u);
    EXPECT_FLOAT_EQ(iconSquares[0].width, 10);
    EXPECT_FLOAT_EQ(iconSquares[0].height, 10);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].text, "12");
    // An eighth of the icon's size stays clear on each side.
    EXPECT_FLOAT_EQ(drawn[0].position.x, iconSquares[0].x + 10 + 1.25f);
}

TEST_F(RichTextDrawTest, AStrayLessThanIsDrawnAsALetter) {
    const auto& drawn = Draw("a < b <size=");

    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].text, "a < b <size=");
    EXPECT_FALSE(drawn[0].bold);
    EXPECT_TRUE(iconSquares.empty());
}

}  // namespace
