#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "engine/Math.h"

union SDL_Event;

namespace engine {
class Engine;
}

namespace engine::sdl {

// How pointer coordinates map to drawable pixels: SDL reports the mouse in window points and touches in
// 0..1 of the window, while the game works in pixels (more of them than points on a high-DPI screen).
struct PointerSpace {
    Vec2 windowSize;
    Vec2 drawableSize;
};

// Turns the window's events into the engine's: the mouse's left button and touches as fingers, the wheel,
// Escape and the back key as the back action, pause when the window is hidden, minimised or loses its focus
// or the app goes to the background, resume when it is shown, restored, focused or back in the foreground
// (each only on a change), quit on closing.
class EventPump {
public:
    // The mouse is finger 0; touches get the lowest free id from 1 while they are down.
    static constexpr int kMouseFinger = 0;

    // Hands every waiting event to the engine.
    void Poll(Engine& engine, const PointerSpace& space);
    // Whether the renderer said since the last call that it lost the contents of its target textures.
    bool TakeRenderTargetsLost() { return std::exchange(renderTargetsLost_, false); }

private:
    void Handle(const SDL_Event& event, Engine& engine, const PointerSpace& space);
    void HandleWindowEvent(const SDL_Event& event, Engine& engine);
    void HandleTouch(const SDL_Event& event, const PointerSpace& space);
    void SetPaused(Engine& engine, bool paused);
    int TouchFinger(int64_t sdlFinger);

    bool mouseDown_ = false;
    bool paused_ = false;
    bool renderTargetsLost_ = false;
    std::map<int64_t, int> touchFingers_;
};

}  // namespace engine::sdl
