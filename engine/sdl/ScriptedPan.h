#pragma once

#include <optional>

#include "engine/Math.h"

namespace engine::sdl {

// Two fingers held on the middle of the window and circled together, a step every frame, so the camera pans
// without pause for as long as the window runs: the frame meter's way of measuring frames while the world
// moves. Switched on by PELLORAN_FRAME_PAN=1.
class ScriptedPan {
public:
    // Set when the environment asks for it.
    static bool Requested();

    // Puts the fingers down on the first call and moves them one step along their circle on every other.
    void Step(Vec2 screenSize);

private:
    std::optional<Vec2> center_;
    int frame_ = 0;
};

}  // namespace engine::sdl
