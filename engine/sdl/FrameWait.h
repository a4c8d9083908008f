#pragma once

namespace engine::sdl {

// Hands the time until the next frame to the platform: the desktop sleeps; the browser must get control back
// once every frame to show it, so there the wait also happens when nothing is left to wait.
void WaitForNextFrame(double seconds);

}  // namespace engine::sdl
