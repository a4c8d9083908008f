/*
 * Checks both stages of rich text without drawing: parsing marked-up text into runs of a single
 * style, and laying those runs out on lines. Parse tests start from one base style and compare the
 * texts and styles of the runs. Layout tests pass parsed runs on together with a measuring
 * function of fixed letter width, so that each expected position can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichText.h"

namespace {

using engine::Color;
using engine::LayoutRichText;
using engine::ParseRichText;
using engine::RichRun;
using engine::RichStyle;

constexpr Color kWhite{1, 1, 1, 1};
// The expected numbers follow from the size of 40: a letter is 20 wide, an eighth of the size is 5
// and a line is 48 tall.
const RichStyle kBase{40, kWhite, false};

// Every letter is half as wide as it is tall, so widths are easy to follow.
float MonoWidth(std::string_view text, const RichStyle& style) {
    // Bold is ignored, so a change of face never changes a width here. The length counts bytes,
    // which equals letters only for plain ASCII text.
    return static_cast<float>(text.size()) * style.size / 2;
}

// Icons appear as "#" and their number, so one comparison of lists checks texts, icons and their
// order.
std::vector<std::string> Letters(const std::vector<RichRun>& runs) {
    std::vector<std::string> letters;
    for (const RichRun& run : runs)
        letters.push_back(run.IsSprite() ? "#" + std::to_string(run.sprite) : run.text);
    return letters;
}

TEST(RichTextParse, BoldTagMakesOnlyItsStretchBold) {
    const auto runs = ParseRichText("Collect <b>all</b> now", kBase);

    // Spaces outside the tags stay with the runs around them. The check is an ASSERT because the
    // lines below index into the runs.
    ASSERT_EQ(Letters(runs), (std::vector<std::string>{"Collect ", "all", " now"}));
    EXPECT_FALSE(runs[0].style.bold);
    EXPECT_TRUE(runs[1].style.bold);
    EXPECT_FALSE(runs[2].style.bold);
}

struct SizeCase {
    const char* name;
    // Only the opening tag; the test adds a letter, the closing tag and a second letter.
    const char* text;
    float expectedSize;
};

class RichTextSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(RichTextSize, SizeTagSetsTheLetterSizeUntilItCloses) {
    const auto runs = ParseRichText(std::string(GetParam().text) + "a</size>b", kBase);

    ASSERT_EQ(runs.size(), 2u);
    EXPECT_FLOAT_EQ(runs[0].style.size, GetParam().expectedSize);
    EXPECT_FLOAT_EQ(runs[1].style.size, kBase.size);
}

// Percentages refer to the base size: 130% of 40 is 52 and 50% is 20. A bare number and one with
// "px" mean the same.
INSTANTIATE_TEST_SUITE_P(RichText, RichTextSize,
                         ::testing::Values(SizeCase{"Units", "<size=60>", 60},
                                           SizeCase{"Pixels", "<size=60px>", 60},
                                           SizeCase{"PercentOfTheLabel", "<size=130%>", 52},
                                           SizeCase{"SmallerPercent", "<size=50%>", 20}),
                         [](const auto& param) { return std::string(param.param.name); });

struct ColorCase {
    const char* name;
    const char* tag;
    Color expected;
};

class RichTextColor : public ::testing::TestWithParam<ColorCase> {};

TEST_P(RichTextColor, ColorTagTintsItsStretch) {
    const auto runs = ParseRichText(std::string(GetParam().tag) + "x</color>y", kBase);

    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].style.color, GetParam().expected);
    EXPECT_EQ(runs[1].style.color, kWhite);
}

// The last two of eight digits are the alpha: 0x80 is 128, or about 0.5. With three digits each
// one is doubled, so f00 equals ff0000. The name "green" stands for a softer tone than pure
// 00ff00.
INSTANTIATE_TEST_SUITE_P(RichText, RichTextColor,
                         ::testing::Values(ColorCase{"SixDigits", "<color=#07FFC7>",
                                                     Color::FromRgb(0x07ffc7)},
                                           ColorCase{"EightDigitsWithAlpha", "<color=#ff000080>",
                                                     Color::FromRgb(0xff0000, 128 / 255.f)},
                                           ColorCase{"ThreeDigits", "<color=#f00>", Color::FromRgb(0xff0000)},
                                           ColorCase{"Named", "<color=green>", Color::FromRgb(0x34c759)}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(RichTextParse, SpriteTagPlacesAnIconInTheCurrentStyle) {
    // Both spellings of the tag are accepted. The first icon takes 50% of 40, the second comes
    // after the close and is back at 40.
    const auto runs = ParseRichText("<size=50%><sprite=0></size> 1.5K <sprite index=2>", kBase);

    ASSERT_EQ(Letters(runs), (std::vector<std::string>{"#0", " 1.5K ", "#2"}));
    EXPECT_FLOAT_EQ(runs[0].style.size, 20);
    EXPECT_FLOAT_EQ(runs[2].style.size, kBase.size);
}

TEST(RichTextParse, NestedTagsCloseBackToTheStyleBeforeThem) {
    // Each closing tag undoes only its own change: "c" is red, bold and 80 tall, "d" loses the
    // size, "e" loses the bold and "f" is back at the base style.
    const auto runs = ParseRichText("<color=red>a<b>b<size=80>c</size>d</b>e</color>f", kBase);

    ASSERT_EQ(Letters(runs), (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
    EXPECT_TRUE(runs[2].style.bold);
    EXPECT_FLOAT_EQ(runs[2].style.size, 80);
    EXPECT_TRUE(runs[3].style.bold);
    EXPECT_FLOAT_EQ(runs[3].style.size, kBase.size);
    EXPECT_EQ(runs[4].style.color, Color::FromRgb(0xff3b30));
    EXPECT_FALSE(runs[4].style.bold);
    EXPECT_EQ(runs[5].style.color, kWhite);
}

struct StrayCase {
    const char* name;
    const char* text;
};

class RichTextStray : public ::testing::TestWithParam<StrayCase> {};

TEST_P(RichTextStray, TextThatIsNotATagReadsAsWritten) {
    const auto runs = ParseRichText(GetParam().text, kBase);

    // The joined text is compared instead of the runs, so the parser may split stray text in any
    // way as long as no letter is lost.
    EXPECT_EQ(engine::PlainText(runs), GetParam().text);
    for (const RichRun& run : runs) {
        EXPECT_FALSE(run.IsSprite());
        EXPECT_EQ(run.style.size, kBase.size);
    }
}

// A known tag with a bad value, such as a negative size, a colour that is not hexadecimal or an
// icon without a number, is kept as letters just like an unknown tag.
INSTANTIATE_TEST_SUITE_P(RichText, RichTextStray,
                         ::testing::Values(StrayCase{"LessThan", "3 < 5 coins"},
                                           StrayCase{"AtTheEnd", "more <"},
                                           StrayCase{"UnfinishedTag", "<size=40"},
                                           StrayCase{"TagInsideStray", "<<b"},
                                           StrayCase{"UnknownTag", "<i>hello</i>"},
                                           StrayCase{"BadValues", "<size=-3><color=#zz><sprite=x>"},
                                           StrayCase{"CloseWithoutOpen", "</b>ok"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(RichTextParse, StrayLessThanBeforeARealTagKeepsBoth) {
    const auto runs = ParseRichText("a<<b>b</b>", kBase);

    // The first "<" joins the letter before it, and the second still opens the bold tag.
    ASSERT_EQ(Letters(runs), (std::vector<std::string>{"a<", "b"}));
    EXPECT_TRUE(runs[1].style.bold);
}

TEST(RichTextLayout, IconIsASquareAsTallAsItsLettersWithAMarginOnEachSide) {
    // No line width is passed, so nothing wraps.
    const auto layout = LayoutRichText(ParseRichText("<sprite=0>12", kBase), MonoWidth);

    // The 40-unit icon keeps an eighth of its size clear on either side.
    ASSERT_EQ(layout.runs.size(), 2u);
    EXPECT_FLOAT_EQ(layout.runs[0].position.x, 5);
    EXPECT_FLOAT_EQ(layout.runs[0].size.x, 40);
    EXPECT_FLOAT_EQ(layout.runs[0].size.y, 40);
    // The margin of 5, the icon's 40 and the second margin of 5; two letters of 20 then bring the
    // whole width to 90.
    EXPECT_FLOAT_EQ(layout.runs[1].position.x, 50);
    EXPECT_FLOAT_EQ(layout.size.x, 90);
}

TEST(RichTextLayout, WrapsBetweenWordsAndKeepsStylesOnTheirWords) {
    // Each letter is 20 wide: "aa bb" is 100, so a width of 120 leaves "cc" for the second line.
    const auto layout = LayoutRichText(ParseRichText("aa <b>bb</b> cc", kBase), MonoWidth, 120);

    ASSERT_EQ(layout.lineWidths.size(), 2u);
    EXPECT_FLOAT_EQ(layout.lineWidths[0], 100);
    // The space at the break belongs to neither width: adding it and "cc" to the first line would
    // have made 160.
    EXPECT_FLOAT_EQ(layout.lineWidths[1], 40);
    ASSERT_EQ(layout.runs.size(), 3u);
    EXPECT_EQ(layout.runs[2].run.text, "cc");
    EXPECT_EQ(layout.runs[2].line, 1);
    EXPECT_FLOAT_EQ(layout.runs[2].position.x, 0);
    // The second line starts one line height down, 1.2 times the size of 40. Lines are numbered
    // from zero.
    EXPECT_FLOAT_EQ(layout.runs[2].position.y, 48);
}

TEST(RichTextLayout, WordsOfOneStyleOnALineDrawAsOneRun) {
    const auto layout = LayoutRichText(ParseRichText("one two  three", kBase), MonoWidth);

    ASSERT_EQ(layout.runs.size(), 1u);
    // The double space in the source comes out as a single one.
    EXPECT_EQ(layout.runs[0].run.text, "one two three");
}

TEST(RichTextLayout, AWordWiderThanTheLineKeepsALineOfItsOwn) {
    // The bold "x" and the "yzzz" after it have no space between them and so form one word, 100
    // wide. It is wider than the limit of 60 but is not split, and neither "a" nor "b" shares its
    // line.
    const auto layout = LayoutRichText(ParseRichText("a <b>x</b>yzzz b", kBase), MonoWidth, 60);

    EXPECT_EQ(layout.lineWidths, (std::vector<float>{20, 100, 20}));
}

TEST(RichTextLayout, LineBreakStartsANewLineAsTallAsItsLargestLetters) {
    const auto layout = LayoutRichText(ParseRichText("<size=80>big</size>\nsmall", kBase), MonoWidth);

    ASSERT_EQ(layout.runs.size(), 2u);
    // The first line takes its height from the letters of size 80: 80 × 1.2 = 96. The second adds
    // 40 × 1.2 = 48.
    EXPECT_FLOAT_EQ(layout.runs[1].position.y, 96);
    EXPECT_FLOAT_EQ(layout.size.y, 96 + 48);
}

}  // namespace
