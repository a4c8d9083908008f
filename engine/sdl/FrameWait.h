#pragma once

namespace engine::sdl {

// Waits the time until the next frame is due: the desktop sleeps; in the browser the page's frames pace the
// game.
void WaitForNextFrame(double seconds);

}  // namespace engine::sdl
