#pragma once

namespace engine {
class Engine;
}

namespace engine::sdl {

// What a browser page says of itself. A hidden, frozen or closing page runs no more frames, so the game hears
// of it at once, in a frame run on the spot, through the window's hidden event as every platform sends it
// (pause, then save); a page shown again resumes through the shown event on its next frame.
void PageHidden(Engine& engine);
void PageShown();

}  // namespace engine::sdl
