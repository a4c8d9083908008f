#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/Math.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

// The two faces of the game's type.
enum class FontFace { Regular, Bold };

// Lines of text rasterised once per face, size and string into white textures that the renderer tints with
// the text's colour, so a steady frame draws its texts without rasterising them again. Lines unused for a
// while are let go, and the cache never holds more than kMaxLines: a new line beyond that replaces the one
// drawn longest ago.
class TextCache {
public:
    static constexpr std::size_t kMaxLines = 512;

    // The faces are looked up through fontconfig (DejaVu Sans and DejaVu Sans Bold); without a font, texts
    // measure and draw as nothing after one warning. Without a bold face, bold letters are emboldened from
    // the regular one.
    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    struct Line {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        int64_t lastUsedFrame = 0;
    };
    // The rasterised line, or nullptr for an empty text or when it cannot be drawn.
    const Line* Get(std::string_view text, int pixelSize, FontFace face = FontFace::Regular);
    Vec2 Measure(std::string_view text, int pixelSize, FontFace face = FontFace::Regular);
    // Lets go of the lines no frame has drawn for a while, and of the fonts no text has used; called once
    // per frame.
    void EndFrame();
    // Drops every texture (the renderer lost them).
    void Clear();
    std::size_t Size() const { return lines_.size(); }
    // The font file of a face; empty when fontconfig found none.
    const std::string& FontFile(FontFace face) const;

private:
    struct OpenFont {
        TTF_Font* font = nullptr;
        int64_t lastUsedFrame = 0;
    };
    using FontKey = std::pair<FontFace, int>;
    using LineKey = std::tuple<FontFace, int, std::string>;

    TTF_Font* Font(FontFace face, int pixelSize);
    void DropLongestUnusedLine();
    // Destroys the line's texture; the caller lets go of the line.
    static void Release(const Line& line);

    SDL_Renderer* renderer_;
    std::string regularFile_;
    std::string boldFile_;
    // The bold face is the regular one emboldened by SDL_ttf.
    bool syntheticBold_ = false;
    bool ttfReady_ = false;
    std::map<FontKey, OpenFont> fonts_;
    std::map<LineKey, Line, std::less<>> lines_;
    int64_t frame_ = 0;
};

}  // namespace engine::sdl
