#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/InlineIcons.h"
#include "engine/ui/RichText.h"

namespace engine {
namespace {

// Distance between the tops of two lines, as a multiple of the letter size.
constexpr float kLineSpacing = 1.2f;

void WrapParagraph(std::string_view paragraph, const std::function<float(std::string_view)>& widthOf,
                   float maxWidth, std::vector<std::string>& lines) {
    std::string line;
    std::size_t position = 0;
    while (position < paragraph.size()) {
        const std::size_t space = std::min(paragraph.find(' ', position), paragraph.size());
        const std::string_view word = paragraph.substr(position, space - position);
        position = space + 1;
        if (word.empty()) continue;
        std::string candidate = line.empty() ? std::string(word) : line + ' ' + std::string(word);
        if (!line.empty() && widthOf(candidate) > maxWidth) {
            lines.push_back(std::move(line));
            line = std::string(word);
        } else {
            line = std::move(candidate);
        }
    }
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
        if (end == text.size()) break;
        start = end + 1;
    }
    return lines;
}

std::string Text::DisplayedText() const {
    if (!richText) return text;
    return PlainText(ParseRichText(text, {}));
}

void Text::DrawRich(Renderer& renderer, const ScreenPlacement& placement, Color shown) const {
    const Rect& rect = placement.rect;
    const RichStyle base{fontSize * placement.pixelsPerUnit, color, false};
    // Coloured stretches fade with the label's groups just like its own colour.
    const float fade = color.a > 0 ? shown.a / color.a : 0;
    const auto measure = [&](std::string_view letters, const RichStyle& style) {
        return style.bold ? renderer.MeasureBoldText(letters, style.size).x
                          : renderer.MeasureText(letters, style.size).x;
    };
    const RichLayout layout = LayoutRichText(ParseRichText(text, base), measure, wrap ? rect.width : 0);

    float top = rect.y;
    if (verticalAlignment == VerticalAlign::Middle) top += (rect.height - layout.size.y) / 2;
    if (verticalAlignment == VerticalAlign::Bottom) top += rect.height - layout.size.y;
    for (const PlacedRun& placed : layout.runs) {
        float left = rect.x;
        const float spare = rect.width - layout.lineWidths[static_cast<std::size_t>(placed.line)];
        if (alignment == TextAlign::Center) left += spare / 2;
        if (alignment == TextAlign::Right) left += spare;
        const Vec2 position{left + placed.position.x, top + placed.position.y};
        Color letters = placed.run.style.color;
        letters.a *= fade;
        if (placed.run.IsSprite()) {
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
    if (text.empty() || shown.a <= 0 || !IsShown()) return;
    const ScreenPlacement placement = Placement();
    if (richText) {
        DrawRich(renderer, placement, shown);
        return;
    }
    const Rect& rect = placement.rect;
    const float pixelSize = fontSize * placement.pixelsPerUnit;
    const auto widthOf = [&](std::string_view line) { return renderer.MeasureText(line, pixelSize).x; };
    const std::vector<std::string> lines = BreakLines(text, widthOf, wrap ? rect.width : 0);

    const float lineHeight = pixelSize * kLineSpacing;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    float top = rect.y;
    if (verticalAlignment == VerticalAlign::Middle) top += (rect.height - blockHeight) / 2;
    if (verticalAlignment == VerticalAlign::Bottom) top += rect.height - blockHeight;
    float x = rect.x;
    if (alignment == TextAlign::Center) x += rect.width / 2;
    if (alignment == TextAlign::Right) x += rect.width;

    for (const std::string& line : lines) {
        renderer.DrawText(line, {x, top}, pixelSize, shown, alignment);
        top += lineHeight;
    }
}

}  // namespace engine
