#include "engine/sdl/FramePacer.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/sdl/FrameWait.h"

namespace engine::sdl {
namespace {
// With vsync on, frames are still held to a little under the target, in case a driver accepts vsync and
// then does not wait for it.
constexpr double kVsyncSlack = 0.002;
}  // namespace

void FramePacer::ChooseVsync(int framesPerSecond) {
    pacedRate_ = framesPerSecond;
    SDL_DisplayMode mode{};
    const int refreshRate = SDL_GetWindowDisplayMode(window_, &mode) == 0 ? mode.refresh_rate : 0;
    const bool wanted =
        framesPerSecond > 0 &&
        (VsyncPacesEveryFrame() || (refreshRate > 0 && std::abs(refreshRate - framesPerSecond) <= 1));
    vsync_ = SDL_RenderSetVSync(renderer_, wanted ? 1 : 0) == 0 && wanted;
}

double FramePacer::BeginFrame() {
    const int target = Application::TargetFrameRate();
    if (pacedRate_ != target) ChooseVsync(target);
    const WallClock& clock = clock::Current();
    double now = clock.MonotonicSeconds();
    if (!lastFrameStart_) {
        lastFrameStart_ = now;
        return 1.0 / (target > 0 ? target : 60);
    }
    const double due = target > 0 ? *lastFrameStart_ + 1.0 / target - (vsync_ ? kVsyncSlack : 0) : now;
    WaitForNextFrame(due - now);
    now = clock.MonotonicSeconds();
    const double elapsed = std::clamp(now - *lastFrameStart_, 0.0, kMaxFrameSeconds);
    lastFrameStart_ = now;
    return elapsed;
}

}  // namespace engine::sdl
