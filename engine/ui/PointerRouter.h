#pragma once

#include "engine/Math.h"

namespace engine {

class Graphic;

// Hands fingers to the interface before the world sees them: finds the topmost graphic that catches a finger
// (later in the hierarchy is on top, as drawn) and tells the pointer handlers above it.
class PointerRouter {
public:
    // The topmost graphic catching fingers at the point; nullptr when the point shows the world.
    static Graphic* GraphicAt(Vec2 screenPoint);
    static bool IsOverInterface(Vec2 screenPoint) { return GraphicAt(screenPoint) != nullptr; }

private:
    friend class Gestures;
    // A finger went down; true when it landed on the interface.
    static bool Press(int fingerId, Vec2 screenPoint);
    static void Release(int fingerId, Vec2 screenPoint);
    static void Reset();
};

}  // namespace engine
