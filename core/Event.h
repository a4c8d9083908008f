#pragma once

#include "engine/Signal.h"

// A named event of the game's bus: listeners attach with Add (the token detaches them) and run in attach
// order.
template <class... Args>
using Event = engine::Signal<Args...>;
