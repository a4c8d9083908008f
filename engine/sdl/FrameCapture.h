#pragma once

#include <filesystem>
#include <optional>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

// Draws each frame into a texture of its own before showing it, so the last frame of the run can be written
// as a PNG after it ends (for checking what the player saw). Used only when a screenshot is asked for.
class FrameCapture {
public:
    // The .png path that the environment variable PELLORAN_SCREENSHOT names, if any.
    static std::optional<std::filesystem::path> RequestedPath();

    FrameCapture(SDL_Renderer* renderer, std::filesystem::path path);
    ~FrameCapture();
    FrameCapture(const FrameCapture&) = delete;
    FrameCapture& operator=(const FrameCapture&) = delete;

    // Sends the frame's drawing into the capture texture (made again when the window's size changed).
    void BeginFrame();
    // Copies the captured frame to the window.
    void EndFrame();
    // Writes the last captured frame; false after a warning when there is none or it can't be written.
    bool Save() const;

private:
    SDL_Renderer* renderer_;
    std::filesystem::path path_;
    SDL_Texture* frame_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool captured_ = false;
};

}  // namespace engine::sdl
