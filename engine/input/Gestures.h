#pragma once

#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/Signal.h"

namespace engine {

struct Finger;

// One finger as a gesture reports it.
struct FingerGesture {
    int fingerId = 0;
    Vec2 screenPosition;
    Vec2 startScreenPosition;
    // Movement since the previous frame.
    Vec2 screenDelta;
    // Real seconds since the finger went down.
    double age = 0;
    // The finger went down on the interface (a button, a panel): it belongs to the interface, not the world.
    bool startedOverInterface = false;
    // The finger has gone beyond the swipe distance since it went down.
    bool swiping = false;
};

// A finger moving beyond the swipe distance: reported on the frame it first goes beyond it and on every later
// frame it moves, and once more before it is lifted if it moved in its last frame.
struct SwipeGesture {
    FingerGesture finger;
    // The first report of this swipe.
    bool began = false;
};

// The fingers on the world moving together, one report per frame in which they moved (camera pan).
struct DragGesture {
    // Average movement of the fingers since the previous frame.
    Vec2 screenDelta;
    Vec2 screenCenter;
    int fingerCount = 0;
};

// Two or more fingers on the world spreading or closing, one report per frame in which their spread changed.
struct PinchGesture {
    // Spread now over spread in the previous frame: above 1 when the fingers move apart (zoom in).
    float scale = 1;
    Vec2 screenCenter;
};

// Limits of tap and swipe. Distances are pixels of the 1080×1920 reference screen and scale with the actual
// screen, so a gesture means the same on a phone, in a window and headless.
struct GestureSettings {
    double tapMaxSeconds = 0.25;
    float tapMaxDistance = 30;
    float swipeMinDistance = 50;
};

// Which fingers a finger listener hears: only those on the world (the default: the interface takes its own
// fingers through its controls), or all of them.
enum class FingerFilter { WorldOnly, All };

// The gestures recognised from the fingers of each frame, in this order: for every finger event of the frame,
// down or up (a tap follows its up); then for every finger still down, its swipe report (when it moves beyond
// the swipe distance) and its held report; then drag and pinch of the fingers on the world; the wheel comes
// first of all and the back presses last. Listeners are called synchronously, in the order they subscribed,
// for as long as their token lives.
class Gestures {
public:
    using FingerListener = std::function<void(const FingerGesture&)>;

    [[nodiscard]] static Subscription OnFingerDown(FingerListener listener,
                                                   FingerFilter filter = FingerFilter::WorldOnly);
    // Every frame while the finger is down, the frame it went down included.
    [[nodiscard]] static Subscription OnFingerHeld(FingerListener listener,
                                                   FingerFilter filter = FingerFilter::WorldOnly);
    [[nodiscard]] static Subscription OnFingerUp(FingerListener listener,
                                                 FingerFilter filter = FingerFilter::WorldOnly);
    // A finger lifted soon after it went down, having moved little.
    [[nodiscard]] static Subscription OnTap(FingerListener listener,
                                            FingerFilter filter = FingerFilter::WorldOnly);
    [[nodiscard]] static Subscription OnSwipe(std::function<void(const SwipeGesture&)> listener,
                                              FingerFilter filter = FingerFilter::WorldOnly);
    [[nodiscard]] static Subscription OnDrag(std::function<void(const DragGesture&)> listener);
    [[nodiscard]] static Subscription OnPinch(std::function<void(const PinchGesture&)> listener);
    // Mouse-wheel steps of the frame (positive: away from the player, zoom in).
    [[nodiscard]] static Subscription OnWheel(std::function<void(float steps)> listener);
    // The back action: a phone's back key or Escape, once per press. The game decides what it means:
    // listeners are asked newest first, and the first that takes the press (returns true) ends it, so what
    // came over the game last goes first.
    [[nodiscard]] static Subscription OnBack(std::function<bool()> listener);

    static GestureSettings& Settings();
    // Screen pixels per pixel of the reference screen.
    static float DistanceScale();

private:
    friend class Input;
    static void Reset();
    static void WheelMoved(float steps);
    static void BackPressed();
    static void FingerWentDown(Finger& finger);
    static void FingerWentUp(Finger& finger);
    static void EndFrame(std::vector<Finger>& fingers);
};

}  // namespace engine
