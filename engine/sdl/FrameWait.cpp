/*
 * Sleeps the calling thread for the time left; a frame already due returns at once.
 */
#include "engine/sdl/FrameWait.h"

#include <chrono>
#include <thread>

namespace engine::sdl {

void WaitForNextFrame(double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

bool VsyncPacesEveryFrame() {
    return false;
}

}  // namespace engine::sdl
