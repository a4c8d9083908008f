#include <emscripten.h>

#include "engine/Engine.h"
#include "engine/sdl/PageVisibility.h"

// The page (web/pelloran-pre.js) calls these when it is hidden, frozen or left, and when it is back.
extern "C" {

EMSCRIPTEN_KEEPALIVE void PelloranPageHidden() {
    if (engine::Engine* running = engine::Engine::Current()) engine::sdl::PageHidden(*running);
}

EMSCRIPTEN_KEEPALIVE void PelloranPageShown() {
    engine::sdl::PageShown();
}
}
