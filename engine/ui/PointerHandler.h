#pragma once

#include "engine/Math.h"

namespace engine {

// A finger as the interface element it landed on sees it.
struct PointerEvent {
    int fingerId = 0;
    Vec2 screenPosition;
    // Where the finger went down.
    Vec2 pressPosition;
};

// Implemented by components that react to fingers on their element (buttons and the game's own controls).
// A finger goes to the handlers of the nearest object, from the topmost graphic under it upwards, that has
// any: every enabled handler on that object hears it. Down when it lands; up when it leaves the screen,
// wherever that is; click after the up when it is released over the same object it went down on.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
};

}  // namespace engine
