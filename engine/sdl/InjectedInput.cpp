/*
 * Builds SDL events for the mouse, touch and back keys and queues them for one shared target
 * window. SetWindow has to come first and must be given null before that window is destroyed,
 * since each call reads the window's ID or size through the stored pointer.
 */
#include "engine/sdl/InjectedInput.h"

#include <SDL.h>

namespace engine::sdl {
namespace {

// The touch device of injected touches: any id but SDL's mark of the mouse's copies (which the pump drops).
constexpr SDL_TouchID kInjectedTouchDevice = 0x6d6b;

// Not owned; null means no input can be sent.
SDL_Window* target = nullptr;

// SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
// number on error, so only 1 counts as sent.
bool Push(SDL_Event& event) {
    event.common.timestamp = SDL_GetTicks();
    return SDL_PushEvent(&event) == 1;
}

}  // namespace

bool InjectedInput::Mouse(Phase phase, Vec2 share) {
    if (!target) return false;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(target, &width, &height);
    // Mouse events carry window coordinates, so the share is scaled by the current size: 0.25
    // across a window 1280 wide gives x = 320.
    const int x = static_cast<int>(share.x * static_cast<float>(width));
    const int y = static_cast<int>(share.y * static_cast<float>(height));
    SDL_Event event{};
    if (phase == Phase::Move) {
        event.type = SDL_MOUSEMOTION;
        event.motion.windowID = SDL_GetWindowID(target);
        // A move is reported with the left button held, which makes it a drag rather than a hover.
        event.motion.state = SDL_BUTTON_LMASK;
        event.motion.x = x;
        event.motion.y = y;
        return Push(event);
    }
    event.type = phase == Phase::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = SDL_GetWindowID(target);
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = phase == Phase::Down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    return Push(event);
}

bool InjectedInput::Touch(Phase phase, int finger, Vec2 share) {
    if (!target) return false;
    SDL_Event event{};
    switch (phase) {
        case Phase::Down:
            event.type = SDL_FINGERDOWN;
            break;
        case Phase::Move:
            event.type = SDL_FINGERMOTION;
            break;
        case Phase::Up:
            event.type = SDL_FINGERUP;
            break;
    }
    event.tfinger.touchId = kInjectedTouchDevice;
    event.tfinger.fingerId = finger;
    // SDL's finger positions already run from 0 to 1, so the shares pass through unscaled.
    event.tfinger.x = share.x;
    event.tfinger.y = share.y;
    event.tfinger.pressure = phase == Phase::Up ? 0.f : 1.f;
    event.tfinger.windowID = SDL_GetWindowID(target);
    return Push(event);
}

bool InjectedInput::PressBack(BackKey key) {
    if (!target) return false;
    SDL_Event event{};
    event.key.windowID = SDL_GetWindowID(target);
    const bool escape = key == BackKey::Escape;
    event.key.keysym.scancode = escape ? SDL_SCANCODE_ESCAPE : SDL_SCANCODE_AC_BACK;
    event.key.keysym.sym = escape ? SDLK_ESCAPE : SDLK_AC_BACK;
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    // If the press was not queued, the release is not sent either, so no release arrives without
    // its press. The same event is reused, keeping the key and window identical in both.
    if (!Push(event)) return false;
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    return Push(event);
}

void InjectedInput::SetWindow(SDL_Window* window) {
    target = window;
}

}  // namespace engine::sdl
