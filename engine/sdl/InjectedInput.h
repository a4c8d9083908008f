#pragma once

#include "engine/Math.h"

struct SDL_Window;

namespace engine::sdl {

// Puts input into SDL's own event queue as the system would send it, so that a scripted player's input
// takes the whole road a real one does: SDL's queue, the event pump, the engine's fingers and gestures.
// Positions are shares of the window (0 to 1 across and down). Without a game window nothing is sent and
// every call returns false.
class InjectedInput {
public:
    enum class Phase { Down, Move, Up };
    // The keys that close the top window: a desktop's Escape and a phone's back button.
    enum class BackKey { Escape, PhoneBack };

    // The mouse's left button.
    static bool Mouse(Phase phase, Vec2 share);
    // A finger of a touch device of its own; `finger` tells the fingers of one gesture apart.
    static bool Touch(Phase phase, int finger, Vec2 share);
    // The key pressed and released.
    static bool PressBack(BackKey key);

    // The window the input goes to; the window's back end sets it for as long as it lives.
    static void SetWindow(SDL_Window* window);
};

}  // namespace engine::sdl
