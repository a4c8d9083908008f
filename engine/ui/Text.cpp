/*
 * Draws a label, breaking it into lines and choosing a letter size that suits its rectangle.
 * FittedPixelSize starts from the authored size, measures candidates with BlockSize, and remembers
 * its last answer together with the inputs it compares. Draw then breaks the text again at that
 * size and either places plain lines itself or hands tagged text to DrawRich. One size scale is
 * shared by all labels and can enlarge their text where there is room.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/InlineIcons.h"
#include "engine/ui/RichText.h"

namespace engine {
namespace {

// Distance between the tops of two lines, as a multiple of the letter size.
constexpr float kLineSpacing = 1.2f;
// A label that does not fit is tried at this many sizes between one that fits and one that does not.
constexpr int kFitSteps = 6;
// A text too long for its label shrinks to fit, down to this share of its own size.
constexpr float kSmallestShare = 0.5f;

// Part of the comparison in FittedPixelSize, so a change makes labels fit themselves again the
// next time they are asked for a size.
float sizeScale = 1;

void WrapParagraph(std::string_view paragraph, const std::function<float(std::string_view)>& widthOf,
                   float maxWidth, std::vector<std::string>& lines) {
    std::string line;
    std::size_t position = 0;
    while (position < paragraph.size()) {
        const std::size_t space = std::min(paragraph.find(' ', position), paragraph.size());
        const std::string_view word = paragraph.substr(position, space - position);
        position = space + 1;
        // Repeated spaces yield empty words; skipping them reduces a row of spaces to one and
        // drops those at either end.
        if (word.empty()) continue;
        std::string candidate = line.empty() ? std::string(word) : line + ' ' + std::string(word);
        // A word too wide on its own is still accepted on an empty line, so it sticks out rather
        // than being cut or looping.
        if (!line.empty() && widthOf(candidate) > maxWidth) {
            lines.push_back(std::move(line));
            line = std::string(word);
        } else {
            line = std::move(candidate);
        }
    }
    // Runs for an empty paragraph too, which is how a blank line survives wrapping.
    lines.push_back(std::move(line));
}

}  // namespace

std::vector<std::string> Text::BreakLines(std::string_view text,
                                          const std::function<float(std::string_view)>& widthOf,
                                          float maxWidth) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view paragraph = text.substr(start, end - start);
        if (maxWidth > 0) {
            WrapParagraph(paragraph, widthOf, maxWidth, lines);
        } else {
            lines.emplace_back(paragraph);
        }
        // Tested after the paragraph is added, so "a\n" gives "a" and an empty second line, and an
        // empty text gives one empty line.
        if (end == text.size()) break;
        start = end + 1;
    }
    return lines;
}

std::string Text::DisplayedText() const {
    if (!richText) return text;
    return PlainText(ParseRichText(text, {}));
}

void Text::SetSizeScale(float scale) {
    // NaN would slip through clamp, so it is caught first; infinities become 1 as well.
    sizeScale = std::isfinite(scale) ? std::clamp(scale, 1.f, 4.f) : 1.f;
}

float Text::SizeScale() {
    return sizeScale;
}

Vec2 Text::BlockSize(Renderer& renderer, float pixelSize, float maxWidth) const {
    // The last line counts to the foot of its letters, not to where a next line would begin.
    const float trailingGap = (kLineSpacing - 1) * pixelSize;
    if (richText) {
        const auto measure = [&](std::string_view letters, const RichStyle& style) {
            return style.bold ? renderer.MeasureBoldText(letters, style.size).x
                              : renderer.MeasureText(letters, style.size).x;
        };
        const RichLayout layout =
            LayoutRichText(ParseRichText(text, {pixelSize, color, false}), measure, maxWidth);
        return {layout.size.x, std::max(0.f, layout.size.y - trailingGap)};
    }
    const auto widthOf = [&](std::string_view line) { return renderer.MeasureText(line, pixelSize).x; };
    const std::vector<std::string> lines = BreakLines(text, widthOf, maxWidth);
    float widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, widthOf(line));
    // Two lines at 40 pixels come to 2 * 48 - 8 = 88.
    return {widest, static_cast<float>(lines.size()) * pixelSize * kLineSpacing - trailingGap};
}

float Text::FittedPixelSize(Renderer& renderer) const {
    const ScreenPlacement placement = Placement();
    const Vec2 box{placement.rect.width, placement.rect.height};
    const float authored = fontSize * placement.pixelsPerUnit;
    if (text.empty()) return authored;
    // Fitting measures the text several times over, so the last result is reused while these
    // inputs stay equal.
    const bool sameAsLast = fitted_.text == text && fitted_.box == box && fitted_.authored == authored &&
                            fitted_.scale == sizeScale && fitted_.wrap == wrap;
    if (sameAsLast) return fitted_.pixelSize;

    const float maxWidth = wrap ? box.x : 0;
    const auto fits = [&](float pixelSize) {
        constexpr float kSlack = 0.5f;
        const Vec2 size = BlockSize(renderer, pixelSize, maxWidth);
        // A box side of zero or less sets no limit, and half a pixel of slack absorbs rounding in
        // the measurements.
        return (box.x <= 0 || size.x <= box.x + kSlack) && (box.y <= 0 || size.y <= box.y + kSlack);
    };
    // The largest whole pixel size between one that fits (or the smallest allowed) and one that doesn't.
    const auto largestFitting = [&](float fitting, float tooBig) {
        for (int step = 0; step < kFitSteps; ++step) {
            const float tried = std::floor((fitting + tooBig) / 2);
            // Halves the gap on whole pixels. Between 20 and 40 with 33 as the largest that fits,
            // it tries 30, 35, 32, 33 and 34, then stops because the next middle is 33 again.
            if (tried <= fitting) break;
            (fits(tried) ? fitting : tooBig) = tried;
        }
        return fitting;
    };
    const float wanted = authored * sizeScale;
    float best = authored;
    if (!fits(authored)) {
        // The lower end is not measured: when nothing above it fits, half the authored size is
        // used and the text may overflow.
        best = largestFitting(std::floor(authored * kSmallestShare), authored);
    } else if (wanted > authored) {
        // Enlarging happens only once the authored size fits, so a larger scale never makes text
        // smaller than authored.
        best = fits(wanted) ? wanted : largestFitting(authored, wanted);
    }
    fitted_ = {text, box, authored, sizeScale, wrap, best};
    return best;
}

Text::Block Text::Layout(Renderer& renderer) const {
    const float pixelSize = FittedPixelSize(renderer);
    return {pixelSize, BlockSize(renderer, pixelSize, wrap ? Placement().rect.width : 0)};
}

void Text::DrawRich(Renderer& renderer, const ScreenPlacement& placement, float pixelSize,
                    Color shown) const {
    const Rect& rect = placement.rect;
    const RichStyle base{pixelSize, color, false};
    // Coloured stretches fade with the label's groups just like its own colour.
    const float fade = color.a > 0 ? shown.a / color.a : 0;
    const auto measure = [&](std::string_view letters, const RichStyle& style) {
        return style.bold ? renderer.MeasureBoldText(letters, style.size).x
                          : renderer.MeasureText(letters, style.size).x;
    };
    // Wraps at the same width and size as BlockSize did, so the lines match those that were
    // fitted.
    const RichLayout layout = LayoutRichText(ParseRichText(text, base), measure, wrap ? rect.width : 0);

    float top = rect.y;
    if (verticalAlignment == VerticalAlign::Middle) top += (rect.height - layout.size.y) / 2;
    if (verticalAlignment == VerticalAlign::Bottom) top += rect.height - layout.size.y;
    for (const PlacedRun& placed : layout.runs) {
        float left = rect.x;
        // Each line is aligned by its own width. The spare room is negative for a line that is too
        // wide, so a centred one sticks out equally on both sides.
        const float spare = rect.width - layout.lineWidths[static_cast<std::size_t>(placed.line)];
        if (alignment == TextAlign::Center) left += spare / 2;
        if (alignment == TextAlign::Right) left += spare;
        const Vec2 position{left + placed.position.x, top + placed.position.y};
        Color letters = placed.run.style.color;
        // A label alpha of 0.8 shown at 0.4 gives a fade of 0.5, so a stretch whose tag sets alpha
        // 0.5 is drawn at 0.25.
        letters.a *= fade;
        if (placed.run.IsSprite()) {
            // The tint is white, so the text's colour does not affect icons, only its fade does.
            InlineIcons::Draw(renderer, placed.run.sprite,
                              {position.x, position.y, placed.size.x, placed.size.y}, Color{1, 1, 1, fade});
            continue;
        }
        if (placed.run.style.bold) {
            renderer.DrawBoldText(placed.run.text, position, placed.run.style.size, letters);
        } else {
            renderer.DrawText(placed.run.text, position, placed.run.style.size, letters);
        }
    }
}

void Text::Draw(Renderer& renderer) const {
    const Color shown = DisplayColor();
    // Leaves before any measuring when nothing would be visible.
    if (text.empty() || shown.a <= 0 || !IsShown()) return;
    const ScreenPlacement placement = Placement();
    const float pixelSize = FittedPixelSize(renderer);
    if (richText) {
        DrawRich(renderer, placement, pixelSize, shown);
        return;
    }
    const Rect& rect = placement.rect;
    const auto widthOf = [&](std::string_view line) { return renderer.MeasureText(line, pixelSize).x; };
    const std::vector<std::string> lines = BreakLines(text, widthOf, wrap ? rect.width : 0);

    const float lineHeight = pixelSize * kLineSpacing;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    float top = rect.y;
    if (verticalAlignment == VerticalAlign::Middle) top += (rect.height - blockHeight) / 2;
    if (verticalAlignment == VerticalAlign::Bottom) top += rect.height - blockHeight;
    // The point passed to DrawText along with the alignment: the left edge, the centre or the
    // right edge of the rectangle, so no line width is needed here.
    float x = rect.x;
    if (alignment == TextAlign::Center) x += rect.width / 2;
    if (alignment == TextAlign::Right) x += rect.width;

    for (const std::string& line : lines) {
        renderer.DrawText(line, {x, top}, pixelSize, shown, alignment);
        top += lineHeight;
    }
}

}  // namespace engine
