#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Math.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

// Lines of text rasterised once per string and size into white textures that the renderer tints, so a
// steady frame draws its texts without rasterising them again; lines unused for a while are let go.
class TextCache {
public:
    // The font is looked up through fontconfig (DejaVu Sans); without one, texts measure and draw as nothing
    // after one warning.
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
    const Line* Get(std::string_view text, int pixelSize);
    Vec2 Measure(std::string_view text, int pixelSize);
    // Lets go of the lines no frame has drawn for a while; called once per frame.
    void EndFrame();
    // Drops every texture (the renderer lost them).
    void Clear();
    std::size_t Size() const;

private:
    TTF_Font* Font(int pixelSize);
    void Release(Line& line);

    SDL_Renderer* renderer_;
    std::string fontFile_;
    bool ttfReady_ = false;
    std::map<int, TTF_Font*> fonts_;
    std::map<int, std::map<std::string, Line, std::less<>>> lines_;
    int64_t frame_ = 0;
};

}  // namespace engine::sdl
