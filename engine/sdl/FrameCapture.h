#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

// Draws each frame into a texture of its own before showing it, so that frames can be written as PNG files
// (for checking what the player saw): the last frame of the run when it ends, and any frame a scripted
// sequence asks for by name. Used only when a screenshot is asked for.
class FrameCapture {
public:
    // What the environment variable PELLORAN_SCREENSHOT names, if anything: a .png file (the last frame is
    // written there; named frames beside it) or a folder (named frames only). Another kind of file is
    // refused with a warning.
    static std::optional<std::filesystem::path> RequestedPath();
    // Asks the window's capture to write the frame being made now, once it is drawn, as NAME.png in the
    // screenshot folder; false after a warning when no window captures its frames.
    static bool SaveCurrentFrameAs(const std::string& name);

    FrameCapture(SDL_Renderer* renderer, std::filesystem::path path);
    ~FrameCapture();
    FrameCapture(const FrameCapture&) = delete;
    FrameCapture& operator=(const FrameCapture&) = delete;

    // Sends the frame's drawing into the capture texture (made again when the window's size changed).
    void BeginFrame();
    // Copies the captured frame to the window, then writes the named pictures asked for during the frame.
    void EndFrame();
    // Writes the last captured frame to the .png file asked for; false after a warning when there is no
    // frame or it can't be written, and false at once when only a folder was asked for.
    bool Save() const;

private:
    bool Write(const std::filesystem::path& file) const;

    SDL_Renderer* renderer_;
    // The .png file for the last frame; empty when only a folder was asked for.
    std::filesystem::path lastFrameFile_;
    std::filesystem::path folder_;
    std::vector<std::string> namedFrames_;
    SDL_Texture* frame_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool captured_ = false;
};

}  // namespace engine::sdl
