#pragma once

namespace engine::sdl {

// Waits the time until the next frame is due: the desktop sleeps; in the browser the page's frames pace the
// game.
void WaitForNextFrame(double seconds);
// Whether vsync paces every frame whatever the display's rate: the browser runs frames only as the display
// refreshes (and none for a hidden page), where without vsync it would run them back to back.
bool VsyncPacesEveryFrame();

}  // namespace engine::sdl
