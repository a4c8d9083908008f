#pragma once

#include <vector>

#include "engine/Math.h"

namespace engine {

// One touch, or the mouse's left button, as the game sees it.
struct Finger {
    int id = 0;
    Vec2 screenPosition;
    Vec2 startScreenPosition;
    // Real time at which the finger went down.
    double startTime = 0;
    bool isDown = false;
    // Where the finger was at the end of the previous frame (where it went down during its first frame).
    Vec2 previousScreenPosition;
    // It went down on the interface, whose controls took it.
    bool startedOverInterface = false;
    // It has moved beyond the swipe distance since it went down.
    bool swiping = false;
};

enum class FingerEventKind { Down, Move, Up };

struct FingerEvent {
    FingerEventKind kind;
    int id;
    Vec2 screenPosition;
};

// Fingers from the window (mouse and touch) or from a scripted test, all through the same queue, and the
// back action (a phone's back key, Escape on a keyboard). Events queued during a frame are applied at the
// start of the next one, in order, and turned into gestures (engine/input/Gestures.h) and interface presses;
// the frame's back presses are reported after its fingers.
class Input {
public:
    static void Queue(FingerEvent event);
    static void FingerDown(int id, Vec2 position) { Queue({FingerEventKind::Down, id, position}); }
    static void FingerMove(int id, Vec2 position) { Queue({FingerEventKind::Move, id, position}); }
    static void FingerUp(int id, Vec2 position) { Queue({FingerEventKind::Up, id, position}); }
    static void Wheel(float steps);
    static void Back();

    // The fingers that are down this frame.
    static const std::vector<Finger>& Fingers();
    // Mouse-wheel steps of this frame (positive: away from the player).
    static float WheelDelta();

private:
    friend class Engine;
    static void Reset();
    static void ProcessFrame();
};

}  // namespace engine
