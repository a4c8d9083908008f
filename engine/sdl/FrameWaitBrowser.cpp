#include "engine/sdl/FrameWait.h"

namespace engine::sdl {

// The browser calls each frame when the display is ready for it (engine/EngineRunBrowser.cpp): nothing is
// left to wait.
void WaitForNextFrame(double) {}

bool VsyncPacesEveryFrame() {
    return true;
}

}  // namespace engine::sdl
