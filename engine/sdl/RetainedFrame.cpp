#include "engine/sdl/RetainedFrame.h"

#include <SDL.h>

#include <string>

#include "engine/Log.h"
#include "engine/sdl/SdlRenderer.h"

namespace engine::sdl {

RetainedFrame::RetainedFrame(SDL_Renderer* renderer, SdlRenderer& drawing, uint32_t pixelFormat)
    : renderer_(renderer), drawing_(drawing), pixelFormat_(pixelFormat) {
    SDL_RendererInfo info{};
    softwareWindow_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

RetainedFrame::~RetainedFrame() {
    if (texture_) SDL_DestroyTexture(texture_);
}

DrawList& RetainedFrame::BeginFrame() {
    current_ = 1 - current_;
    lists_[current_].Reset();
    return lists_[current_];
}

bool RetainedFrame::FitTexture(int width, int height) {
    if (texture_ && width == width_ && height == height_) return true;
    // Without a texture every frame is drawn whole, straight onto the window.
    if (textureMissing_) return false;
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, pixelFormat_, SDL_TEXTUREACCESS_TARGET, width, height);
    width_ = width;
    height_ = height;
    background_.reset();
    if (!texture_) {
        log::Warning(std::string("[Window] Can't keep the picture between frames: ") + SDL_GetError());
        textureMissing_ = true;
        return false;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    return true;
}

void RetainedFrame::EndFrame(Color background) {
    const DrawList& now = lists_[current_];
    const Vec2 screen = drawing_.ScreenSize();
    const Rect whole{0, 0, screen.x, screen.y};
    if (!FitTexture(static_cast<int>(screen.x), static_cast<int>(screen.y))) {
        drawing_.Clear(background);
        now.Replay(drawing_, whole);
        lastShareDrawn_ = 1;
        return;
    }
    region_.Reset(whole);
    if (background_ != background) {
        region_.AddAll();
    } else {
        DrawList::AddChanges(lists_[1 - current_], now, region_);
        if (region_.ShareOfScreen() > kShareDrawnWhole) region_.AddAll();
    }
    background_ = background;
    lastShareDrawn_ = region_.ShareOfScreen();

    SDL_Texture* shown = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, texture_);
    for (const Rect& rect : region_.Rects()) {
        const SDL_Rect clip{static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
                            static_cast<int>(rect.height)};
        SDL_RenderSetClipRect(renderer_, &clip);
        if (!now.StartsOpaqueOver(rect)) drawing_.Clear(background);
        now.Replay(drawing_, rect);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderTarget(renderer_, shown);
    // A texture, and the window of the software renderer, still hold the last frame: only what changed is
    // copied. A window drawn by a graphics card may hand over another buffer each frame, so it gets it all.
    if (lastShareDrawn_ >= 1 || (!shown && !softwareWindow_)) {
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        return;
    }
    for (const Rect& rect : region_.Rects()) {
        const SDL_Rect area{static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
                            static_cast<int>(rect.height)};
        SDL_RenderCopy(renderer_, texture_, &area, &area);
    }
}

}  // namespace engine::sdl
