/*
 * Builds white shape textures on the renderer on first request and hands the same texture back for
 * later requests with an equal key. Both public shape calls go through Get, which stamps the entry
 * with the current frame and calls Make only for a new key. EndFrame compares those stamps with
 * the frame counter before advancing it, so it has to follow the frame's drawing.
 */
#include "engine/sdl/ShapeCache.h"

#include <SDL.h>

#include <vector>

#include "engine/render/Shapes.h"

namespace engine::sdl {
namespace {
// Two seconds at 60 frames per second, as for art and texts.
constexpr int64_t kUnusedFramesBeforeRelease = 120;
}  // namespace

// Has to run while the renderer still exists, because destroying an SDL renderer frees its
// textures too.
ShapeCache::~ShapeCache() {
    for (auto& [key, entry] : textures_) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    }
}

SDL_Texture* ShapeCache::RoundedRect(int width, int height, float radius) {
    return Get({Kind::RoundedRect, width, height, radius});
}

SDL_Texture* ShapeCache::Circle(int side, float radius) {
    return Get({Kind::Circle, side, side, radius});
}

SDL_Texture* ShapeCache::Get(const Key& key) {
    if (std::get<1>(key) <= 0 || std::get<2>(key) <= 0) return nullptr;
    const auto [found, added] = textures_.try_emplace(key);
    found->second.lastUsedFrame = frame_;
    // A failed Make leaves a null entry, so the shape isn't attempted again until that entry has
    // gone unused long enough to be erased.
    if (added) found->second.texture = Make(key);
    return found->second.texture;
}

SDL_Texture* ShapeCache::Make(const Key& key) {
    const auto [kind, width, height, radius] = key;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);

    // Clip and colour are read before the target changes, since SDL keeps a clip rectangle per
    // target.
    SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer_);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer_, &clip);
    SDL_Color previousColor{};
    SDL_GetRenderDrawColor(renderer_, &previousColor.r, &previousColor.g, &previousColor.b, &previousColor.a);

    SDL_SetRenderTarget(renderer_, texture);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    const Rect area{0, 0, static_cast<float>(width), static_cast<float>(height)};
    const std::vector<Vec2> outline =
        kind == Kind::RoundedRect ? shapes::RoundedRect(area, radius) : shapes::Circle(area.Center(), radius);
    std::vector<SDL_Vertex> vertices;
    for (const Vec2 point : outline) vertices.push_back({{point.x, point.y}, {255, 255, 255, 255}, {0, 0}});
    std::vector<int> indices;
    // A fan around point 0, which only fills convex outlines: four points give (0,1,2) and
    // (0,2,3).
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i)
        indices.insert(indices.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));

    SDL_SetRenderTarget(renderer_, previousTarget);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    SDL_SetRenderDrawColor(renderer_, previousColor.r, previousColor.g, previousColor.b, previousColor.a);
    return texture;
}

void ShapeCache::EndFrame() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A shape last used in frame 10 goes at the end of frame 131, the first time the
        // difference exceeds 120.
        if (frame_ - it->second.lastUsedFrame > kUnusedFramesBeforeRelease) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
}

}  // namespace engine::sdl
