#pragma once

#include <cstdint>
#include <optional>

#include "engine/Math.h"
#include "engine/render/DirtyRegion.h"
#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine::sdl {

class SdlRenderer;

// The window's picture, kept from one frame to the next and drawn again only where the frame's
// draw list differs from the last one: with the camera still that is a few small rectangles (a filling
// bar, a swaying wave). On the software renderer a pan moves the kept picture by the world's movement and
// draws the strips it uncovered, the interface that stayed in place and whatever moved otherwise; a zoom or a
// new window size draws the whole picture. The software renderer's window keeps its own pixels, so the
// picture is kept right there; on any other target it is kept in a texture and copied on.
class RetainedFrame {
public:
    // Rectangles covering more of the screen than this are drawn as one whole picture instead.
    static constexpr float kShareDrawnWhole = 0.6f;

    // pixelFormat: the window's, so that showing the picture is a plain copy. window: the renderer's, if it
    // draws into one.
    RetainedFrame(SDL_Renderer* renderer, SdlRenderer& drawing, uint32_t pixelFormat,
                  SDL_Window* window = nullptr);
    ~RetainedFrame();
    RetainedFrame(const RetainedFrame&) = delete;
    RetainedFrame& operator=(const RetainedFrame&) = delete;

    // The emptied list that this frame's drawing is recorded into.
    DrawList& BeginFrame();
    // Draws the changes of the recorded list since the last frame (everything, the first time, on a new
    // size or background) into the kept picture and copies it onto the renderer's current target.
    // worldShift: how far the world moved on the screen since the last frame; a shift on whole pixels
    // moves the kept picture with it, any other draws the whole picture.
    void EndFrame(Color background, Vec2 worldShift = {});
    // The kept picture was lost (the renderer reset its targets): the next frame is drawn whole.
    void Invalidate() { background_.reset(); }
    // The pixels drawn again in the last frame, as a share of the screen.
    float LastShareDrawn() const { return lastShareDrawn_; }

private:
    // Makes the texture anew when the screen's size changed; false when there is none to draw into.
    bool FitTexture(int width, int height);
    // Finds what must be drawn again after the world moved by shift, and moves the kept picture with it
    // unless that is most of the screen anyway.
    void AddChangesAfterShift(Vec2 shift, Rect screen);
    // Moves the picture on the target that keeps it by shift; false when it can't.
    bool MovePicture(Vec2 shift);

    SDL_Renderer* renderer_;
    SdlRenderer& drawing_;
    uint32_t pixelFormat_;
    SDL_Window* window_;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::optional<Color> background_;
    DrawList lists_[2];
    int current_ = 0;
    DirtyRegion region_;
    float lastShareDrawn_ = 0;
    bool textureMissing_ = false;
    // Whether the kept picture was moved this frame, so all of it must be shown again.
    bool moved_ = false;
    // Whether the renderer draws in software, whose window keeps its pixels from one frame to the next.
    bool softwareWindow_ = false;
    // Whether this frame's picture is kept in the window, and whether the last one was.
    bool inWindow_ = false;
    bool wasInWindow_ = false;
};

}  // namespace engine::sdl
