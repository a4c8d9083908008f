/*
 * Turns the fingers that Input tracks into gesture signals. Input calls FingerWentDown and
 * FingerWentUp while it applies a frame's events, then EndFrame once, which compares positions
 * with those of the previous frame and stores them for the next. Interface presses go through
 * PointerRouter, whose answer decides which fingers count as being on the world. The signals, back
 * listeners and settings are shared by the whole program.
 */
#include "engine/input/Gestures.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerRouter.h"

namespace engine {
namespace {

struct GestureSignals {
    Signal<const FingerGesture&> down;
    Signal<const FingerGesture&> held;
    Signal<const FingerGesture&> up;
    Signal<const FingerGesture&> tap;
    Signal<const SwipeGesture&> swipe;
    Signal<const DragGesture&> drag;
    Signal<const PinchGesture&> pinch;
    Signal<float> wheel;
};

// The back action's listeners, newest last. Each press walks a copy of the list from the end, so a listener
// added or removed by a press takes effect from the next one.
struct BackListener {
    std::function<bool()> take;
    // Cleared on detaching, so a press still walking its copy skips the listener at once.
    bool attached = true;
};
using BackListeners = std::vector<std::shared_ptr<BackListener>>;

BackListeners& BackList() {
    static BackListeners listeners;
    return listeners;
}

// Built on first use, so even a subscription made during static initialisation finds the signals
// ready.
GestureSignals& Signals() {
    static GestureSignals signals;
    return signals;
}

GestureSettings settings;

FingerGesture Describe(const Finger& finger) {
    return {finger.id,
            finger.screenPosition,
            finger.startScreenPosition,
            finger.screenPosition - finger.previousScreenPosition,
            Time::RealtimeSinceStartup() - finger.startTime,
            finger.startedOverInterface,
            finger.swiping};
}

// The filter is fixed at subscription by wrapping the listener. It tests where the finger went
// down, so one that starts on the world and slides over a button is still heard.
template <class Gesture>
Subscription SubscribeFiltered(Signal<const Gesture&>& signal, std::function<void(const Gesture&)> listener,
                               FingerFilter filter, bool (*startedOverInterface)(const Gesture&)) {
    if (filter == FingerFilter::All) return signal.Add(std::move(listener));
    return signal.Add([listener = std::move(listener), startedOverInterface](const Gesture& gesture) {
        if (!startedOverInterface(gesture)) listener(gesture);
    });
}

Subscription SubscribeFinger(Signal<const FingerGesture&>& signal, Gestures::FingerListener listener,
                             FingerFilter filter) {
    return SubscribeFiltered<FingerGesture>(signal, std::move(listener), filter,
                                            [](const FingerGesture& g) { return g.startedOverInterface; });
}

// Reports the finger's swipe if it has gone beyond the swipe distance and moved since the previous frame.
void ReportSwipe(Finger& finger) {
    const bool moved = finger.screenPosition != finger.previousScreenPosition;
    const float swipeDistance = settings.swipeMinDistance * Gestures::DistanceScale();
    bool began = false;
    // Measures the straight line from the starting point, not the path travelled. The flag then
    // stays set, so a finger that comes back to its start is still swiping.
    if (!finger.swiping && (finger.screenPosition - finger.startScreenPosition).Length() >= swipeDistance) {
        finger.swiping = true;
        began = true;
    }
    if (finger.swiping && (began || moved)) Signals().swipe.Raise({Describe(finger), began});
}

// The list must not be empty, as the sum is divided by its size.
Vec2 Average(const std::vector<Vec2>& points) {
    Vec2 sum;
    for (Vec2 point : points) sum = sum + point;
    return sum / static_cast<float>(points.size());
}

float AverageDistance(const std::vector<Vec2>& points, Vec2 center) {
    float sum = 0;
    for (Vec2 point : points) sum += (point - center).Length();
    return sum / static_cast<float>(points.size());
}

// Both lists hold the same fingers in the same order, so a finger joining or leaving does not look
// like movement. A new finger's previous position is where it went down, and lifted ones are
// already out of the list.
void ReportDragAndPinch(const std::vector<Finger>& fingers) {
    std::vector<Vec2> now;
    std::vector<Vec2> before;
    for (const Finger& finger : fingers) {
        if (finger.startedOverInterface) continue;
        now.push_back(finger.screenPosition);
        before.push_back(finger.previousScreenPosition);
    }
    if (now.empty()) return;
    const Vec2 center = Average(now);
    const Vec2 previousCenter = Average(before);
    // Fingers moving apart evenly cause no drag: from x 0 and 200 to -20 and 220 the centre stays
    // at 100, while the spread grows from 100 to 120 and gives a pinch scale of 1.2.
    if (center != previousCenter) {
        Signals().drag.Raise({center - previousCenter, center, static_cast<int>(now.size())});
    }
    if (now.size() < 2) return;
    const float spread = AverageDistance(now, center);
    const float previousSpread = AverageDistance(before, previousCenter);
    // The spread is zero when the fingers share one point; this avoids dividing by it or reporting
    // a scale of 0.
    if (spread > 0 && previousSpread > 0 && spread != previousSpread) {
        Signals().pinch.Raise({spread / previousSpread, center});
    }
}

}  // namespace

Subscription Gestures::OnFingerDown(FingerListener listener, FingerFilter filter) {
    return SubscribeFinger(Signals().down, std::move(listener), filter);
}
Subscription Gestures::OnFingerHeld(FingerListener listener, FingerFilter filter) {
    return SubscribeFinger(Signals().held, std::move(listener), filter);
}
Subscription Gestures::OnFingerUp(FingerListener listener, FingerFilter filter) {
    return SubscribeFinger(Signals().up, std::move(listener), filter);
}
Subscription Gestures::OnTap(FingerListener listener, FingerFilter filter) {
    return SubscribeFinger(Signals().tap, std::move(listener), filter);
}
Subscription Gestures::OnSwipe(std::function<void(const SwipeGesture&)> listener, FingerFilter filter) {
    return SubscribeFiltered<SwipeGesture>(
        Signals().swipe, std::move(listener), filter,
        [](const SwipeGesture& g) { return g.finger.startedOverInterface; });
}
Subscription Gestures::OnDrag(std::function<void(const DragGesture&)> listener) {
    return Signals().drag.Add(std::move(listener));
}
Subscription Gestures::OnPinch(std::function<void(const PinchGesture&)> listener) {
    return Signals().pinch.Add(std::move(listener));
}
Subscription Gestures::OnWheel(std::function<void(float)> listener) {
    return Signals().wheel.Add(std::move(listener));
}

Subscription Gestures::OnBack(std::function<bool()> listener) {
    auto added = std::make_shared<BackListener>(BackListener{std::move(listener)});
    BackList().push_back(added);
    // The list owns the listener and the token merely refers to it, so a token whose listener is
    // already gone does nothing.
    return Subscription([weak = std::weak_ptr<BackListener>(added)] {
        const auto detached = weak.lock();
        if (!detached) return;
        detached->attached = false;
        std::erase(BackList(), detached);
    });
}

GestureSettings& Gestures::Settings() {
    return settings;
}

float Gestures::DistanceScale() {
    const Vec2 screen = Screen::Size();
    // The smaller ratio decides: against a 1080×1920 reference, a 540×1920 screen gives 0.5, and a
    // swipe distance of 50 becomes 25 pixels.
    return std::min(screen.x / Screen::kVirtualSize.x, screen.y / Screen::kVirtualSize.y);
}

// Listeners stay subscribed; their tokens alone detach them.
void Gestures::Reset() {
    settings = GestureSettings{};
    PointerRouter::Reset();
}

void Gestures::WheelMoved(float steps) {
    Signals().wheel.Raise(steps);
}

void Gestures::BackPressed() {
    // The copy shares ownership, so a listener can detach itself while it runs without destroying
    // the function being called.
    const BackListeners listeners = BackList();
    for (auto listener = listeners.rbegin(); listener != listeners.rend(); ++listener) {
        if ((*listener)->attached && (*listener)->take()) return;
    }
}

void Gestures::FingerWentDown(Finger& finger) {
    // Has to precede the signal, because world-only listeners are filtered by this flag.
    finger.startedOverInterface = PointerRouter::Press(finger.id, finger.screenPosition);
    Signals().down.Raise(Describe(finger));
}

void Gestures::FingerWentUp(Finger& finger) {
    PointerRouter::Release(finger.id, finger.screenPosition);
    // A lifted finger is no longer in the list EndFrame gets, so its last movement is reported
    // here. This may also set swiping, which the description below copies and the tap test reads.
    ReportSwipe(finger);
    const FingerGesture gesture = Describe(finger);
    Signals().up.Raise(gesture);
    const float tapDistance = settings.tapMaxDistance * DistanceScale();
    const bool quick = gesture.age <= settings.tapMaxSeconds;
    const bool still = (finger.screenPosition - finger.startScreenPosition).Length() <= tapDistance;
    // The swiping test rejects a finger that went far and returned to its start within the time
    // limit.
    if (quick && still && !finger.swiping) Signals().tap.Raise(gesture);
}

void Gestures::EndFrame(std::vector<Finger>& fingers) {
    for (Finger& finger : fingers) {
        // Comes before the held report, so that report already carries the new swiping flag.
        ReportSwipe(finger);
        Signals().held.Raise(Describe(finger));
    }
    ReportDragAndPinch(fingers);
    // Must be last: the swipe, held, drag and pinch reports above all measure from the previous
    // position.
    for (Finger& finger : fingers) finger.previousScreenPosition = finger.screenPosition;
}

}  // namespace engine
