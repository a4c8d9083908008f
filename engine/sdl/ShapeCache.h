#pragma once

#include <cstdint>
#include <map>
#include <tuple>

#include "engine/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

// White pictures of the rounded rectangles and circles the interface fills over and over, made once per
// whole-pixel size so that a frame copies them, tinted, instead of filling their triangles again: SDL's
// software renderer blends every triangle through a surface of its own, many times the triangle's pixels.
// Shapes no frame has drawn for a while are let go, as unused art is.
class ShapeCache {
public:
    explicit ShapeCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ShapeCache();
    ShapeCache(const ShapeCache&) = delete;
    ShapeCache& operator=(const ShapeCache&) = delete;

    // A rounded rectangle of width × height pixels; nullptr when it can't be made.
    SDL_Texture* RoundedRect(int width, int height, float radius);
    // A circle of that radius centred in a square of side pixels; nullptr when it can't be made.
    SDL_Texture* Circle(int side, float radius);
    // Lets go of the shapes no frame has drawn for a while; called once per frame.
    void EndFrame();
    std::size_t Size() const { return textures_.size(); }

private:
    enum class Kind { RoundedRect, Circle };
    using Key = std::tuple<Kind, int, int, float>;
    struct Entry {
        SDL_Texture* texture = nullptr;
        int64_t lastUsedFrame = 0;
    };

    SDL_Texture* Get(const Key& key);
    // Fills the shape in white on a clear texture, leaving the renderer's target, clip and colour as found.
    SDL_Texture* Make(const Key& key);

    SDL_Renderer* renderer_;
    std::map<Key, Entry> textures_;
    int64_t frame_ = 0;
};

}  // namespace engine::sdl
