/*
 * Works out which pixels a small convex outline covers and draws them through a reused SDL
 * texture. Fill takes the outline's bounding box, marks one span of white pixels per row, uploads
 * that block to the texture's top-left corner and copies it to the target with the colour applied
 * as a tint. The texture is made on the first shape that needs it. Shapes that cover nothing count
 * as filled; false is kept for those too large or left without a texture.
 */
#include "engine/sdl/ConvexFill.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

// Opaque white, so that the colour and alpha modulation yields exactly the tint.
constexpr uint32_t kInside = 0xffffffff;

// Clamps, then rounds to the nearest step: 0.5 gives 127.5 and so 128.
Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.f, 1.f) * 255));
}

}  // namespace

ConvexFill::~ConvexFill() {
    if (texture_) SDL_DestroyTexture(texture_);
}

bool ConvexFill::Fill(std::span<const Vec2> outline, Color color, Vec2 origin) {
    if (outline.size() < 3) return true;
    float area = 0;
    Vec2 low = outline.front();
    Vec2 high = outline.front();
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[(i + 1) % outline.size()];
        // Sums to twice the signed area; only its sign, the winding, and whether it is zero
        // matter.
        area += a.x * b.y - b.x * a.y;
        low = {std::min(low.x, a.x), std::min(low.y, a.y)};
        high = {std::max(high.x, a.x), std::max(high.y, a.y)};
    }
    if (area == 0) return true;
    const int left = static_cast<int>(std::floor(low.x));
    const int top = static_cast<int>(std::floor(low.y));
    const int width = static_cast<int>(std::ceil(high.x)) - left;
    const int height = static_cast<int>(std::ceil(high.y)) - top;
    if (width <= 0 || height <= 0) return true;
    if (width > kLargestSide || height > kLargestSide || textureMissing_) return false;
    if (!texture_) {
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                     kLargestSide, kLargestSide);
        // Remembers a failed creation, so later calls return false without trying again.
        textureMissing_ = texture_ == nullptr;
        if (!texture_) return false;
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    }

    // A pixel is inside when its centre is on the inner side of every edge, whichever way the outline turns.
    // Each edge bounds the centres of a row from one side, so a row is one span between the tightest bounds.
    const float turn = area > 0 ? 1.f : -1.f;
    pixels_.assign(static_cast<std::size_t>(width) * height, 0);
    for (int y = 0; y < height; ++y) {
        const float centerY = static_cast<float>(top + y) + 0.5f;
        float from = static_cast<float>(left);
        float to = static_cast<float>(left + width);
        for (std::size_t i = 0; i < outline.size() && from < to; ++i) {
            const Vec2 a = outline[i];
            const Vec2 b = outline[(i + 1) % outline.size()];
            // Inside this edge: slope * x <= offset.
            const float slope = turn * (b.y - a.y);
            const float offset = turn * ((b.x - a.x) * (centerY - a.y) + (b.y - a.y) * a.x);
            if (slope > 0) {
                to = std::min(to, offset / slope);
            } else if (slope < 0) {
                from = std::max(from, offset / slope);
            } else if (offset < 0) {
                to = from;
            }
        }
        // The centres x + 0.5 from..to, as pixel columns of the texture.
        const int first = std::max(0, static_cast<int>(std::ceil(from - 0.5f)) - left);
        const int last = std::min(width - 1, static_cast<int>(std::floor(to - 0.5f)) - left);
        if (first <= last) {
            uint32_t* row = pixels_.data() + static_cast<std::size_t>(y) * width;
            std::fill(row + first, row + last + 1, kInside);
        }
    }
    const SDL_Rect part{0, 0, width, height};
    // The rows are packed at the shape's own width, so the pitch is width times 4 bytes, not the
    // texture's width.
    SDL_UpdateTexture(texture_, &part, pixels_.data(), width * 4);
    SDL_SetTextureColorMod(texture_, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(texture_, Channel(color.a));
    // The origin only moves the finished pixels, so it has no effect on which ones are covered.
    const SDL_Rect target{left + static_cast<int>(origin.x), top + static_cast<int>(origin.y), width, height};
    SDL_RenderCopy(renderer_, texture_, &part, &target);
    return true;
}

}  // namespace engine::sdl
