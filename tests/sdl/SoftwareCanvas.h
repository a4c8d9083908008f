#pragma once

#include <SDL2/SDL.h>

#include <memory>

#include "engine/Math.h"
#include "engine/sdl/SdlRenderer.h"

// An SDL software renderer drawing into a surface in memory, wrapped as the engine's renderer, with the
// pixels readable back. It needs no display.
class SoftwareCanvas {
public:
    SoftwareCanvas(int width, int height)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)),
          sdlRenderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {
        if (sdlRenderer_) renderer_ = std::make_unique<engine::sdl::SdlRenderer>(sdlRenderer_);
    }
    ~SoftwareCanvas() {
        renderer_.reset();
        if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    bool Ready() const { return renderer_ != nullptr; }
    engine::sdl::SdlRenderer& Renderer() { return *renderer_; }

    SDL_Color PixelAt(engine::Vec2 point) {
        const SDL_Rect one{static_cast<int>(point.x), static_cast<int>(point.y), 1, 1};
        Uint8 rgba[4] = {};
        SDL_RenderReadPixels(sdlRenderer_, &one, SDL_PIXELFORMAT_RGBA32, rgba, 4);
        return {rgba[0], rgba[1], rgba[2], rgba[3]};
    }

    // True when the pixel shows the colour, within a step or two of rounding.
    bool Shows(engine::Vec2 point, engine::Color expected) {
        const SDL_Color actual = PixelAt(point);
        const auto near = [](Uint8 value, float wanted) { return std::abs(value - wanted * 255) <= 2.5f; };
        return near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b);
    }

private:
    SDL_Surface* surface_;
    SDL_Renderer* sdlRenderer_;
    std::unique_ptr<engine::sdl::SdlRenderer> renderer_;
};
