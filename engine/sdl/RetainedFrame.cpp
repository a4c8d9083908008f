#include "engine/sdl/RetainedFrame.h"

#include <SDL.h>

#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/sdl/SdlRenderer.h"

namespace engine::sdl {

RetainedFrame::RetainedFrame(SDL_Renderer* renderer, SdlRenderer& drawing, uint32_t pixelFormat,
                             SDL_Window* window)
    : renderer_(renderer), drawing_(drawing), pixelFormat_(pixelFormat), window_(window) {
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

void RetainedFrame::AddChangesAfterShift(Vec2 shift, Rect screen) {
    DrawList::AddChanges(lists_[1 - current_], lists_[current_], shift, screen, region_);
    // The strips the moved picture leaves uncovered: the rows across the whole width, the columns beside
    // them, apart, so that a diagonal pan draws two thin strips and not the rectangle around both.
    const float rows = std::abs(shift.y);
    const float columns = std::abs(shift.x);
    region_.Add({0, shift.y > 0 ? 0 : screen.height - rows, screen.width, rows});
    region_.Add(
        {shift.x > 0 ? 0 : screen.width - columns, shift.y > 0 ? rows : 0, columns, screen.height - rows});
    if (region_.ShareOfScreen() > kShareDrawnWhole) return;

    moved_ = MovePicture(shift);
    if (!moved_) region_.AddAll();
}

// Copied within the one picture: SDL's blit moves overlapping rows in the safe order.
bool RetainedFrame::MovePicture(Vec2 shift) {
    const int columns = static_cast<int>(std::abs(shift.x));
    const int rows = static_cast<int>(std::abs(shift.y));
    SDL_Rect from{shift.x < 0 ? columns : 0, shift.y < 0 ? rows : 0, width_ - columns, height_ - rows};
    SDL_Rect to{shift.x > 0 ? columns : 0, shift.y > 0 ? rows : 0, width_ - columns, height_ - rows};
    if (!inWindow_) {
        // A texture drawn onto itself is undefined on a graphics card (OpenGL, WebGL tear it): only the
        // software renderer's texture, a surface, moves within itself.
        if (!softwareWindow_) return false;
        SDL_SetRenderTarget(renderer_, texture_);
        return SDL_RenderCopy(renderer_, texture_, &from, &to) == 0;
    }
    // The renderer may still hold drawing for the window that must land before the pixels move.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface || SDL_RenderFlush(renderer_) != 0) return false;
    // The renderer leaves its last clip rectangle on the window's surface, which would clip the blit.
    SDL_Rect clip{};
    SDL_GetClipRect(surface, &clip);
    SDL_SetClipRect(surface, nullptr);
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    const bool moved = SDL_BlitSurface(surface, &from, surface, &to) == 0;
    SDL_SetClipRect(surface, &clip);
    return moved;
}

void RetainedFrame::EndFrame(Color background, Vec2 worldShift) {
    const DrawList& now = lists_[current_];
    const Vec2 screen = drawing_.ScreenSize();
    const Rect whole{0, 0, screen.x, screen.y};
    SDL_Texture* shown = SDL_GetRenderTarget(renderer_);
    inWindow_ = !shown && softwareWindow_ && window_;
    if (inWindow_) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = nullptr;
        if (!wasInWindow_ || width_ != static_cast<int>(screen.x) || height_ != static_cast<int>(screen.y))
            background_.reset();
        width_ = static_cast<int>(screen.x);
        height_ = static_cast<int>(screen.y);
    } else if (!FitTexture(static_cast<int>(screen.x), static_cast<int>(screen.y))) {
        drawing_.Clear(background);
        now.Replay(drawing_, whole);
        lastShareDrawn_ = 1;
        return;
    } else if (wasInWindow_) {
        background_.reset();
    }
    wasInWindow_ = inWindow_;
    region_.Reset(whole);
    moved_ = false;
    const bool shiftOnWholePixels = std::floor(worldShift.x) == worldShift.x &&
                                    std::floor(worldShift.y) == worldShift.y &&
                                    std::abs(worldShift.x) < screen.x && std::abs(worldShift.y) < screen.y;
    if (background_ != background || !shiftOnWholePixels) {
        region_.AddAll();
    } else if (worldShift == Vec2{}) {
        DrawList::AddChanges(lists_[1 - current_], now, region_);
    } else {
        AddChangesAfterShift(worldShift, whole);
    }
    if (region_.ShareOfScreen() > kShareDrawnWhole) region_.AddAll();
    background_ = background;
    lastShareDrawn_ = region_.ShareOfScreen();

    SDL_SetRenderTarget(renderer_, inWindow_ ? nullptr : texture_);
    for (const Rect& rect : region_.Rects()) {
        const SDL_Rect clip{static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
                            static_cast<int>(rect.height)};
        SDL_RenderSetClipRect(renderer_, &clip);
        if (!now.StartsOpaqueOver(rect)) drawing_.Clear(background);
        now.Replay(drawing_, rect);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderTarget(renderer_, shown);
    if (inWindow_) return;
    // A texture, and the window of the software renderer, still hold the last frame: only what changed is
    // copied. A window drawn by a graphics card may hand over another buffer each frame, so it gets it all.
    if (moved_ || lastShareDrawn_ >= 1 || (!shown && !softwareWindow_)) {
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
