/*
 * Keeps the drawn frame in a texture so it can be saved as a PNG. Drawing between BeginFrame and
 * EndFrame goes into that texture; EndFrame copies it to the window and writes the frames asked
 * for by name since the last write. Save writes the latest frame once more, to the file the path
 * named, if it named one. SaveCurrentFrameAs is reached without an object, through the pointer to
 * the running capture.
 */
#include "engine/sdl/FrameCapture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <memory>
#include <system_error>

#include "engine/Log.h"

namespace engine::sdl {
namespace {

// The window's capture while it lives; one window exists at a time.
FrameCapture* running = nullptr;

}  // namespace

std::optional<std::filesystem::path> FrameCapture::RequestedPath() {
    const char* value = std::getenv("PELLORAN_SCREENSHOT");
    if (!value || !*value) return std::nullopt;
    std::filesystem::path path(value);
    // A path without an extension passes as a folder.
    if (path.has_extension() && path.extension() != ".png") {
        log::Warning("[Window] PELLORAN_SCREENSHOT must name a .png file or a folder, not '" + path.string() +
                     "'");
        return std::nullopt;
    }
    return path;
}

bool FrameCapture::SaveCurrentFrameAs(const std::string& name) {
    if (!running) {
        log::Warning("[Window] No frames are captured (PELLORAN_SCREENSHOT names no file or folder), so " +
                     name + ".png is not written");
        return false;
    }
    // Only queued here, since the frame may be half drawn; EndFrame writes it.
    running->namedFrames_.push_back(name);
    return true;
}

FrameCapture::FrameCapture(SDL_Renderer* renderer, std::filesystem::path path) : renderer_(renderer) {
    // A .png path sets both the file for Save and the folder for named frames; any other path sets
    // only the folder, and Save then does nothing.
    if (path.extension() == ".png") {
        lastFrameFile_ = path;
        folder_ = path.parent_path();
    } else {
        folder_ = std::move(path);
    }
    running = this;
}

FrameCapture::~FrameCapture() {
    // Clears the pointer only if it is still this capture's own.
    if (running == this) running = nullptr;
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
        // A new texture holds no frame yet, so Write refuses until EndFrame has run.
        captured_ = false;
        if (!frame_) {
            log::Warning(std::string("[Window] Can't keep frames for the screenshot: ") + SDL_GetError());
            // Without a texture the frame is drawn straight to the window and EndFrame does
            // nothing; the next BeginFrame tries again.
            return;
        }
    }
    SDL_SetRenderTarget(renderer_, frame_);
}

void FrameCapture::EndFrame() {
    if (!frame_) return;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    // Set before the loop, because Write checks it.
    captured_ = true;
    for (const std::string& name : namedFrames_) Write(folder_ / (name + ".png"));
    namedFrames_.clear();
}

bool FrameCapture::Save() const {
    if (lastFrameFile_.empty()) return false;
    return Write(lastFrameFile_);
}

bool FrameCapture::Write(const std::filesystem::path& file) const {
    if (!captured_) {
        log::Warning("[Window] No frame was drawn, so " + file.string() + " is not written");
        return false;
    }
    std::error_code error;
    // The error is not examined; if the folder could not be made, saving the PNG fails and is
    // reported below.
    if (!file.parent_path().empty()) std::filesystem::create_directories(file.parent_path(), error);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    // SDL reads pixels from the current target, so the texture becomes the target for the read and
    // the previous one is put back whether or not it succeeds.
    SDL_SetRenderTarget(renderer_, frame_);
    const bool read = surface && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32,
                                                      surface->pixels, surface->pitch) == 0;
    SDL_SetRenderTarget(renderer_, previous);
    if (!read || IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        log::Warning("[Window] Can't write the screenshot " + file.string() + ": " + SDL_GetError());
        return false;
    }
    log::Info("[Window] Screenshot written to " + file.string());
    return true;
}

}  // namespace engine::sdl
