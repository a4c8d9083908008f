#include "engine/ui/Text.h"

#include <algorithm>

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

void Text::Draw(Renderer& renderer) const {
    const Color shown = DisplayColor();
    if (text.empty() || shown.a <= 0 || !IsShown()) return;
    const ScreenPlacement placement = Placement();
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
