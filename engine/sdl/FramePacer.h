#pragma once

#include <optional>

struct SDL_Renderer;
struct SDL_Window;

namespace engine::sdl {

// Holds frames to the application's target frame rate and measures the real time each frame covers.
// Vsync does the waiting when the display refreshes at the target rate; otherwise the pacer sleeps.
class FramePacer {
public:
    // A frame longer than this (a breakpoint, a dragged window) counts as this long.
    static constexpr double kMaxFrameSeconds = 0.25;

    FramePacer(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}

    // Waits until the next frame is due and returns the real seconds since the previous one.
    double BeginFrame();

private:
    void ChooseVsync(int framesPerSecond);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::optional<double> lastFrameStart_;
    std::optional<int> pacedRate_;
    bool vsync_ = false;
};

}  // namespace engine::sdl
