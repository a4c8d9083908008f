#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/Math.h"
#include "engine/sdl/SvgArt.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

// Textures of the art, rasterised once per name and pixel size so a steady frame draws its pictures without
// rasterising them again. Sizes are rounded up to a few steps per doubling, so a picture that grows or
// shrinks in an animation is rasterised a handful of times rather than every frame. Rasterising a picture at
// a new size lets go of its sizes this frame has not drawn, so an animation keeps one size at a time; other
// textures no frame has drawn for a while (an old window size, a finished animation) are let go.
class ImageCache {
public:
    explicit ImageCache(SDL_Renderer* renderer, SvgArt& art);
    ~ImageCache();
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    // The picture's texture for drawing at about width × height pixels, or nullptr when it can't be drawn.
    SDL_Texture* Get(std::string_view name, float width, float height);
    // Lets go of the textures no frame has drawn for a while; called once per frame.
    void EndFrame();
    // Drops every texture (the renderer lost them).
    void Clear();
    std::size_t Size() const { return textures_.size(); }

    // The pixel size a picture drawn this many pixels wide or tall is rasterised at.
    static int RasterSize(float pixels);

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int64_t lastUsedFrame = 0;
    };
    using Key = std::tuple<std::string, int, int>;

    // Lets go of the picture's textures at the sizes this frame has not drawn.
    void ReleaseOtherSizes(std::string_view name);

    SDL_Renderer* renderer_;
    SvgArt& art_;
    std::map<Key, Entry, std::less<>> textures_;
    int64_t frame_ = 0;
};

}  // namespace engine::sdl
