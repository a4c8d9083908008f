/*
 * Turns page visibility changes into SDL window events; hiding also runs one engine step.
 */
#include "engine/sdl/PageVisibility.h"

#include <SDL.h>

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine::sdl {
namespace {

void PushWindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    if (SDL_PushEvent(&event) < 0)
        log::Warning(std::string("[Window] Can't queue a window event: ") + SDL_GetError());
}

}  // namespace

void PageHidden(Engine& engine) {
    PushWindowEvent(SDL_WINDOWEVENT_HIDDEN);
    // The step comes after the push so that the hidden event is already queued when it runs; an
    // engine asked to quit is not stepped.
    if (!engine.QuitRequested()) engine.Step();
}

void PageShown() {
    PushWindowEvent(SDL_WINDOWEVENT_SHOWN);
}

}  // namespace engine::sdl
