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
// are made raycast targets. The player's text size grows every label as far as its rectangle has room, and a
// text too long for its rectangle shrinks until it fits.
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

    // The player's text size, a factor of at least 1 on every label's letters. A label grows by it only as
    // far as its text still fits its rectangle; a text that does not fit at its own fontSize is drawn
    // smaller, down to half of it.
    static void SetSizeScale(float scale);
    static float SizeScale();

    // How Draw lays the text out: the letters' height in pixels, and the width of the widest line and the
    // height from the first line's top to the last line's letters, in pixels.
    struct Block {
        float pixelSize = 0;
        Vec2 size;
    };
    Block Layout(Renderer& renderer) const;

    // Lines of the text: breaks at "\n" and, when maxWidth is given, between words so that no line is wider
    // than maxWidth (a single word wider than that keeps a line of its own).
    static std::vector<std::string> BreakLines(std::string_view text,
                                               const std::function<float(std::string_view)>& widthOf,
                                               float maxWidth = 0);

private:
    Vec2 BlockSize(Renderer& renderer, float pixelSize, float maxWidth) const;
    float FittedPixelSize(Renderer& renderer) const;
    void DrawRich(Renderer& renderer, const ScreenPlacement& placement, float pixelSize, Color shown) const;

    // The last size the fitting gave, kept while nothing it depends on changes.
    struct FittedSize {
        std::string text;
        Vec2 box;
        float authored = 0;
        float scale = 1;
        bool wrap = false;
        float pixelSize = 0;
    };
    mutable FittedSize fitted_;
};

}  // namespace engine
