#include "engine/sdl/FrameCapture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <memory>

#include "engine/Log.h"

namespace engine::sdl {

std::optional<std::filesystem::path> FrameCapture::RequestedPath() {
    const char* value = std::getenv("PELLORAN_SCREENSHOT");
    if (!value || !*value) return std::nullopt;
    std::filesystem::path path(value);
    if (path.extension() != ".png") {
        log::Warning("[Window] PELLORAN_SCREENSHOT must name a .png file, not '" + path.string() + "'");
        return std::nullopt;
    }
    return path;
}

FrameCapture::FrameCapture(SDL_Renderer* renderer, std::filesystem::path path)
    : renderer_(renderer), path_(std::move(path)) {}

FrameCapture::~FrameCapture() {
    if (frame_) SDL_DestroyTexture(frame_);
}

void FrameCapture::BeginFrame() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    if (!frame_ || width != width_ || height != height_) {
        if (frame_) SDL_DestroyTexture(frame_);
        frame_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
        width_ = width;
        height_ = height;
        captured_ = false;
        if (!frame_) {
            log::Warning(std::string("[Window] Can't keep frames for the screenshot: ") + SDL_GetError());
            return;
        }
    }
    SDL_SetRenderTarget(renderer_, frame_);
}

void FrameCapture::EndFrame() {
    if (!frame_) return;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    captured_ = true;
}

bool FrameCapture::Save() const {
    if (!captured_) {
        log::Warning("[Window] No frame was drawn, so no screenshot is written");
        return false;
    }
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, frame_);
    const bool read = surface && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32,
                                                      surface->pixels, surface->pitch) == 0;
    SDL_SetRenderTarget(renderer_, previous);
    if (!read || IMG_SavePNG(surface.get(), path_.string().c_str()) != 0) {
        log::Warning("[Window] Can't write the screenshot " + path_.string() + ": " + SDL_GetError());
        return false;
    }
    log::Info("[Window] Screenshot written to " + path_.string());
    return true;
}

}  // namespace engine::sdl
