#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

// The look a stretch of rich text starts with: the label's own size and colour, not bold.
struct RichStyle {
    float size = 36;
    Color color;
    bool bold = false;
};

// One stretch of a rich text in a single style: letters, or an inline icon when sprite is 0 or more.
struct RichRun {
    std::string text;
    int sprite = -1;
    RichStyle style;
    // Starts a new line (a "\n" in the text).
    bool lineBreak = false;

    bool IsSprite() const { return sprite >= 0; }
};

// Turns a text with tags into runs: <b>…</b>, <size=48>, <size=130%>…</size>, <color=#RRGGBB>,
// <color=#RRGGBBAA>, <color=green>…</color>, <sprite=N> and <sprite index=N>. Closing tags go back to the
// style before the matching opening tag. A '<' that does not start a known tag is kept as a letter, so
// "a < b" and an unfinished "<size=" read as written.
std::vector<RichRun> ParseRichText(std::string_view text, const RichStyle& base);

// The letters of a rich text without its tags and icons, as a player would read them aloud.
std::string PlainText(const std::vector<RichRun>& runs);

// A run placed inside the text's block: top-left corner and size in the same units as the styles.
struct PlacedRun {
    RichRun run;
    Vec2 position;
    Vec2 size;
    // Index of the line the run is on, from 0.
    int line = 0;
};

struct RichLayout {
    std::vector<PlacedRun> runs;
    // Width of the widest line and height of all lines.
    Vec2 size;
    std::vector<float> lineWidths;
};

// Width of letters in a style, in the same units as the style's size.
using RichMeasure = std::function<float(std::string_view text, const RichStyle& style)>;

// Lays runs out left to right in lines. With maxWidth above 0 a line breaks between words (at spaces) so
// that none is wider, unless a single word is wider on its own. An icon is a square as tall as its letters.
RichLayout LayoutRichText(const std::vector<RichRun>& runs, const RichMeasure& measure, float maxWidth = 0);

}  // namespace engine
