#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

// Fills small convex shapes (thick lines, the triangles of polygons) by working out their pixels here and
// copying them, tinted, through one streaming texture: SDL's software renderer would instead blend every
// triangle through a surface made for it, which costs many times the triangle's own pixels.
class ConvexFill {
public:
    // The largest width and height filled this way.
    static constexpr int kLargestSide = 256;

    explicit ConvexFill(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ConvexFill();
    ConvexFill(const ConvexFill&) = delete;
    ConvexFill& operator=(const ConvexFill&) = delete;

    // Fills the pixels whose centres lie inside the convex outline (either winding), given from origin, a
    // whole pixel: the same outline from another origin fills exactly the same pixels moved with it. False,
    // having drawn nothing, when the shape is larger than kLargestSide or there is no texture to fill
    // through.
    bool Fill(std::span<const Vec2> outline, Color color, Vec2 origin = {});

private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    bool textureMissing_ = false;
    std::vector<uint32_t> pixels_;
};

}  // namespace engine::sdl
