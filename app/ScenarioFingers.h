#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/routine/Routine.h"

// One finger's way across the screen, in pixels: down on the first point, up on the last.
using FingerPath = std::vector<engine::Vec2>;

// A scenario's fingers on the screen together: down on their paths' first points, along the paths over
// `frames` frames, up on the last points; done once the game has seen them lift. On the desktop the fingers
// go into the engine's input queue; in the browser the page's driver touches the screen for real, and the
// touches come back through the browser and SDL as a player's do.
engine::Routine PlayFingers(std::vector<FingerPath> fingers, int frames);
