#include <emscripten.h>

#include <algorithm>

#include "engine/sdl/FrameWait.h"

namespace engine::sdl {

// The game's loop runs on as it is written (Asyncify): each wait returns to the browser, which shows the
// frame and delivers input, and resumes the loop after.
void WaitForNextFrame(double seconds) {
    emscripten_sleep(static_cast<unsigned>(std::max(0.0, seconds) * 1000));
}

}  // namespace engine::sdl
