#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class VerticalAlign { Top, Middle, Bottom };

// Text inside its rectangle: size, colour, horizontal and vertical alignment, and optional word wrapping at
// the rectangle's width ("\n" always starts a new line). With richText set, tags in the text change size,
// colour and weight and place inline icons (see RichText.h). Labels let fingers pass through unless they
// are made raycast targets.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    // Height of a line's letters in canvas units.
    float fontSize = 36;
    TextAlign alignment = TextAlign::Left;
    VerticalAlign verticalAlignment = VerticalAlign::Middle;
    bool wrap = false;
    bool richText = false;

    // The letters a player reads: the text without its tags and inline icons when it is rich.
    std::string DisplayedText() const;

    void Draw(Renderer& renderer) const override;

    // Lines of the text: breaks at "\n" and, when maxWidth is given, between words so that no line is wider
    // than maxWidth (a single word wider than that keeps a line of its own).
    static std::vector<std::string> BreakLines(std::string_view text,
                                               const std::function<float(std::string_view)>& widthOf,
                                               float maxWidth = 0);

private:
    void DrawRich(Renderer& renderer, const ScreenPlacement& placement, Color shown) const;
};

}  // namespace engine
