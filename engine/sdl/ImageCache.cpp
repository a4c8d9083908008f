#include "engine/sdl/ImageCache.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine::sdl {
namespace {
// Two seconds at 60 frames per second, as for texts.
constexpr int64_t kUnusedFramesBeforeRelease = 120;
// Raster sizes per doubling above the smallest step: at most about 6% of stretching.
constexpr int kStepsPerDoubling = 16;
// The largest side a picture is rasterised at; anything bigger is stretched from it.
constexpr int kLargestSide = 4096;
}  // namespace

ImageCache::ImageCache(SDL_Renderer* renderer, SvgArt& art) : renderer_(renderer), art_(art) {}

ImageCache::~ImageCache() {
    Clear();
}

int ImageCache::RasterSize(float pixels) {
    const int wanted = std::clamp(static_cast<int>(std::ceil(pixels)), 1, kLargestSide);
    if (wanted <= kStepsPerDoubling) return wanted;
    const int step = static_cast<int>(std::bit_floor(static_cast<unsigned>(wanted))) / kStepsPerDoubling;
    return std::min(kLargestSide, (wanted + step - 1) / step * step);
}

SDL_Texture* ImageCache::Get(std::string_view name, float width, float height) {
    if (name.empty() || !(width >= 1) || !(height >= 1)) return nullptr;
    const int rasterWidth = RasterSize(width);
    const int rasterHeight = RasterSize(height);
    const auto found = textures_.find(std::forward_as_tuple(name, rasterWidth, rasterHeight));
    if (found != textures_.end()) {
        found->second.lastUsedFrame = frame_;
        return found->second.texture;
    }
    ReleaseOtherSizes(name);
    Entry& entry = textures_[Key{std::string(name), rasterWidth, rasterHeight}];
    entry.lastUsedFrame = frame_;
    const Raster raster = art_.Rasterise(name, rasterWidth, rasterHeight);
    if (raster.pixels.empty()) return nullptr;
    entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                      raster.width, raster.height);
    if (!entry.texture) return nullptr;
    SDL_UpdateTexture(entry.texture, nullptr, raster.pixels.data(), raster.width * 4);
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    return entry.texture;
}

// A picture whose size animates asks for a new size every few frames: the sizes no frame has drawn since it
// began are let go at once instead of each being kept for the whole wait.
void ImageCache::ReleaseOtherSizes(std::string_view name) {
    for (auto it = textures_.lower_bound(std::forward_as_tuple(name, 0, 0));
         it != textures_.end() && std::get<0>(it->first) == name;) {
        if (it->second.lastUsedFrame < frame_) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void ImageCache::EndFrame() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUsedFrame > kUnusedFramesBeforeRelease) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
}

void ImageCache::Clear() {
    for (auto& [key, entry] : textures_) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    }
    textures_.clear();
}

}  // namespace engine::sdl
