/*
 * Drains SDL's event queue and passes what matters to Input and the Engine. Mouse and touch
 * positions are both turned into drawable pixels first, so the game sees a single kind of finger.
 * The pump remembers whether the mouse is down, which touches are down and whether it has paused
 * the engine, and uses this to drop repeated or unmatched events. A loss of render targets is only
 * flagged here, for the caller to collect.
 */
#include "engine/sdl/EventPump.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/input/Input.h"

namespace engine::sdl {
namespace {

// In a window 800 points wide with 1600 drawable pixels, x = 100 becomes 200. A window without a
// size would divide by zero, so the coordinates then pass through unscaled.
Vec2 MousePixels(int x, int y, const PointerSpace& space) {
    if (space.windowSize.x <= 0 || space.windowSize.y <= 0)
        return {static_cast<float>(x), static_cast<float>(y)};
    return {static_cast<float>(x) * space.drawableSize.x / space.windowSize.x,
            static_cast<float>(y) * space.drawableSize.y / space.windowSize.y};
}

// Android's back key arrives as AC_BACK; on a keyboard Escape means the same.
bool IsBackKey(const SDL_Keysym& key) {
    // Either the physical key or the symbol the layout gives it is enough.
    return key.scancode == SDL_SCANCODE_AC_BACK || key.scancode == SDL_SCANCODE_ESCAPE ||
           key.sym == SDLK_AC_BACK || key.sym == SDLK_ESCAPE;
}

}  // namespace

void EventPump::Poll(Engine& engine, const PointerSpace& space) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event, engine, space);
}

void EventPump::Handle(const SDL_Event& event, Engine& engine, const PointerSpace& space) {
    switch (event.type) {
        case SDL_QUIT:
            engine.RequestQuit();
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event, engine);
            break;
        // A phone's system sends these, often with no focus or window event at all; the game saves on the
        // first, while it still may.
        case SDL_APP_WILLENTERBACKGROUND:
        // When both background events arrive, SetPaused drops the second.
        case SDL_APP_DIDENTERBACKGROUND:
            SetPaused(engine, true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(engine, false);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches arrive on their own; SDL's mouse copies of them would make a second finger.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            const Vec2 position = MousePixels(event.button.x, event.button.y, space);
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            // Drops a second press and a release whose press was never seen, so mouse downs and
            // ups reach Input in pairs.
            if (down == mouseDown_) break;
            mouseDown_ = down;
            if (down) {
                Input::FingerDown(kMouseFinger, position);
            } else {
                Input::FingerUp(kMouseFinger, position);
            }
            break;
        }
        case SDL_MOUSEMOTION:
            // Movement counts only while the left button is held; a hovering mouse is no finger.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            Input::FingerMove(kMouseFinger, MousePixels(event.motion.x, event.motion.y, space));
            break;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            // A flipped wheel reports its values with the opposite sign, so negating them gives
            // the same direction in both modes.
            const float steps = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY
                                                                                : event.wheel.preciseY;
            if (steps != 0) Input::Wheel(steps);
            break;
        }
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            renderTargetsLost_ = true;
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleTouch(event, space);
            break;
        case SDL_KEYDOWN:
            // A key held down repeats; the back action is one per press.
            if (event.key.repeat == 0 && IsBackKey(event.key.keysym)) Input::Back();
            break;
        default:
            break;
    }
}

void EventPump::HandleWindowEvent(const SDL_Event& event, Engine& engine) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            engine.RequestQuit();
            break;
        // A browser tab or a phone's window is hidden without losing its focus first.
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            SetPaused(engine, true);
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetPaused(engine, false);
            break;
        default:
            break;
    }
}

void EventPump::SetPaused(Engine& engine, bool paused) {
    // One change can bring several events, such as minimising along with losing focus; the engine
    // hears only of the first.
    if (paused == paused_) return;
    paused_ = paused;
    engine.SetPaused(paused);
}

void EventPump::HandleTouch(const SDL_Event& event, const PointerSpace& space) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // With SDL's mouse-to-touch copies on, the mouse would arrive a second time as a touch.
    if (touch.touchId == SDL_MOUSE_TOUCHID) return;
    // Touches come as fractions of the window: 0.5 across 1080 pixels is 540.
    const Vec2 position{touch.x * space.drawableSize.x, touch.y * space.drawableSize.y};
    if (event.type == SDL_FINGERDOWN) {
        Input::FingerDown(TouchFinger(touch.fingerId), position);
        return;
    }
    const auto known = touchFingers_.find(touch.fingerId);
    // A motion or release with no recorded press is dropped, as it has no finger id.
    if (known == touchFingers_.end()) return;
    if (event.type == SDL_FINGERMOTION) {
        Input::FingerMove(known->second, position);
    } else {
        Input::FingerUp(known->second, position);
        // Frees the id for the next touch; it comes after FingerUp, which still reads the entry.
        touchFingers_.erase(known);
    }
}

// Gives SDL's arbitrary 64-bit finger ids small numbers. With 1 and 3 in use, a new touch gets 2;
// a finger already known keeps its id.
int EventPump::TouchFinger(int64_t sdlFinger) {
    if (auto known = touchFingers_.find(sdlFinger); known != touchFingers_.end()) return known->second;
    int id = kMouseFinger + 1;
    while (std::any_of(touchFingers_.begin(), touchFingers_.end(),
                       [id](const auto& entry) { return entry.second == id; })) {
        ++id;
    }
    touchFingers_[sdlFinger] = id;
    return id;
}

}  // namespace engine::sdl
