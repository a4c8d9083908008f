/*
 * Checks how lines of text are measured, rasterised and kept by the TextCache inside a renderer
 * that draws into memory. Some tests go through the renderer's text calls and others ask the cache
 * itself, but both reach the same cache, so its size and entries show what the drawing left
 * behind.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/sdl/TextCache.h"
#include "tests/sdl/SoftwareCanvas.h"

namespace {

using engine::Vec2;
using engine::sdl::FontFace;
using engine::sdl::TextCache;

constexpr engine::Color kPaint = engine::Color::FromRgb(0xf0c040);

class TextCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This check comes first because Texts() goes through the renderer, which doesn't exist if
        // the canvas isn't ready. A missing renderer skips the test, while a missing font fails
        // it.
        if (!canvas.Ready()) GTEST_SKIP() << "SDL's software renderer can't start: " << SDL_GetError();
        ASSERT_FALSE(Texts().FontFile(FontFace::Regular).empty())
            << "no font: DejaVu Sans must be installed (fonts-dejavu-core)";
    }

    TextCache& Texts() { return canvas.Renderer().Texts(); }

    SoftwareCanvas canvas{64, 64};
};

TEST_F(TextCacheTest, BoldLettersComeFromTheBoldFace) {
    EXPECT_NE(Texts().FontFile(FontFace::Bold), Texts().FontFile(FontFace::Regular));
    EXPECT_NE(Texts().FontFile(FontFace::Bold).find("Bold"), std::string::npos)
        << Texts().FontFile(FontFace::Bold);

    const Vec2 regular = canvas.Renderer().MeasureText("Collect all", 24);
    const Vec2 bold = canvas.Renderer().MeasureBoldText("Collect all", 24);
    EXPECT_GT(bold.x, regular.x * 1.05f) << "bold letters are wider";
    EXPECT_FLOAT_EQ(bold.y, regular.y);
}

TEST_F(TextCacheTest, LettersAreRasterisedAtTheirOwnSize) {
    const Vec2 small = Texts().Measure("Coins 120", 20);
    const Vec2 large = Texts().Measure("Coins 120", 40);
    // The tolerance leaves room for letters not scaling exactly between sizes.
    EXPECT_NEAR(large.y / small.y, 2, 0.15);
    EXPECT_NEAR(large.x / small.x, 2, 0.15);

    const TextCache::Line* line = Texts().Get("Coins 120", 40);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(Vec2(static_cast<float>(line->width), static_cast<float>(line->height)), large)
        << "a line is drawn exactly as wide and tall as it measures";
}

TEST_F(TextCacheTest, EachFaceAndSizeOfAStringIsALineOfItsOwn) {
    for (int frame = 0; frame < 3; ++frame) {
        canvas.Renderer().DrawText("Gems 3", {0, 0}, 20, kPaint);
        canvas.Renderer().DrawBoldText("Gems 3", {0, 0}, 20, kPaint);
        canvas.Renderer().DrawBoldText("Gems 3", {0, 0}, 30, kPaint);
        canvas.Renderer().EndFrame();
    }
    // Nine draws leave three lines: regular at 20, bold at 20 and bold at 30. Later frames reuse
    // those of the first.
    EXPECT_EQ(Texts().Size(), 3u);
    EXPECT_NE(Texts().Get("Gems 3", 20, FontFace::Bold), Texts().Get("Gems 3", 20, FontFace::Regular));
}

TEST_F(TextCacheTest, NeverHoldsMoreThanItsLimitAndKeepsTheLatestLines) {
    // Every index is a different string, so the cache has to drop 20 lines. Ending a frame after
    // each hundred spreads them over several frames.
    const std::size_t drawn = TextCache::kMaxLines + 20;
    SDL_Texture* latest = nullptr;
    for (std::size_t index = 0; index < drawn; ++index) {
        const TextCache::Line* line = Texts().Get(std::to_string(index), 12);
        ASSERT_NE(line, nullptr);
        latest = line->texture;
        if (index % 100 == 99) Texts().EndFrame();
    }

    // The size must equal the limit, not just stay below it: a cache that emptied itself when full
    // would fail here.
    EXPECT_EQ(Texts().Size(), TextCache::kMaxLines);
    const TextCache::Line* again = Texts().Get(std::to_string(drawn - 1), 12);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->texture, latest) << "the latest line is still held, not rasterised anew";
}

}  // namespace
