#pragma once

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/sdl/SdlBackend.h"
#include "tests/support/HeadlessEngine.h"

// SDL events as the window would receive them.
namespace window_events {

inline SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.which = which;
    event.button.x = x;
    event.button.y = y;
    return event;
}

inline SDL_Event MouseMotion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

inline SDL_Event Touch(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

inline SDL_Event WindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    return event;
}

}  // namespace window_events

// Points SDL at drivers that need no display or sound card: the offscreen video driver drawing in software
// straight into memory (no GL framebuffer behind it) and the dummy sound device.
inline void UseOffscreenDrivers() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// A test with the real window back end on SDL's offscreen video driver and software renderer, so it needs no
// display; sound goes to SDL's dummy device. Skipped when the offscreen driver can't start here.
class WindowBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        UseOffscreenDrivers();
        std::string error;
        std::unique_ptr<engine::Backend> backend = engine::sdl::CreateWindowBackend({}, error);
        if (!backend) GTEST_SKIP() << "SDL's offscreen video driver can't start here: " << error;
        engine = std::make_unique<engine::Engine>(std::move(backend));
    }

    void TearDown() override { engine.reset(); }

    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    LogCapture logs;
    std::unique_ptr<engine::Engine> engine;
};
