#pragma once

#include <optional>
#include <utility>

#include "engine/Math.h"

namespace engine::sdl {

// Two fingers held on open ground low in the window and circled together, a step every frame and put down
// afresh for every circle, so the camera pans without pause for as long as the window runs: the frame meter's
// way of measuring frames while the world moves. Switched on by PELLORAN_FRAME_PAN=1.
class ScriptedPan {
public:
    // Set when the environment asks for it.
    static bool Requested();

    // Puts the fingers down at the start of each circle and moves them one step along it on every other call.
    void Step(Vec2 screenSize);

private:
    // Where the two fingers were put last.
    std::optional<std::pair<Vec2, Vec2>> last_;
    int frame_ = 0;
};

}  // namespace engine::sdl
