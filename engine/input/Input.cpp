/*
 * Collects finger, wheel and back input between frames and applies it in ProcessFrame, which
 * updates the finger list and calls Gestures as it goes. Queued values are kept apart from those
 * of the current frame, so Fingers and WheelDelta do not change when something is queued.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

#include "engine/Time.h"
#include "engine/input/Gestures.h"

namespace engine {
namespace {

struct InputState {
    std::vector<FingerEvent> queued;
    std::vector<Finger> fingers;
    float queuedWheel = 0;
    float wheel = 0;
    int queuedBacks = 0;
};

InputState state;

}  // namespace

void Input::Queue(FingerEvent event) {
    state.queued.push_back(event);
}
void Input::Wheel(float steps) {
    state.queuedWheel += steps;
}
void Input::Back() {
    ++state.queuedBacks;
}
const std::vector<Finger>& Input::Fingers() {
    return state.fingers;
}
float Input::WheelDelta() {
    return state.wheel;
}

void Input::Reset() {
    state = InputState{};
    Gestures::Reset();
}

void Input::ProcessFrame() {
    state.wheel = state.queuedWheel;
    state.queuedWheel = 0;
    // Opposite steps that cancel out within a frame raise no report.
    if (state.wheel != 0) Gestures::WheelMoved(state.wheel);
    std::vector<FingerEvent> events;
    // Events queued by a listener during the loop land in the emptied queue and wait for the next
    // frame.
    events.swap(state.queued);
    for (const FingerEvent& event : events) {
        auto finger = std::find_if(state.fingers.begin(), state.fingers.end(),
                                   [&](const Finger& f) { return f.id == event.id; });
        switch (event.kind) {
            case FingerEventKind::Down:
                // A repeated Down for a finger already held is ignored and keeps its original
                // start.
                if (finger == state.fingers.end()) {
                    Finger& added = state.fingers.emplace_back();
                    added.id = event.id;
                    added.screenPosition = added.startScreenPosition = added.previousScreenPosition =
                        event.screenPosition;
                    added.startTime = Time::RealtimeSinceStartup();
                    added.isDown = true;
                    Gestures::FingerWentDown(added);
                }
                break;
            case FingerEventKind::Move:
                // Several moves in a frame merge into one, as gestures are worked out after the
                // loop or on lifting.
                if (finger != state.fingers.end()) finger->screenPosition = event.screenPosition;
                break;
            case FingerEventKind::Up:
                if (finger != state.fingers.end()) {
                    // Copied and erased first, so listeners no longer find the finger in Fingers.
                    Finger lifted = *finger;
                    state.fingers.erase(finger);
                    lifted.screenPosition = event.screenPosition;
                    lifted.isDown = false;
                    Gestures::FingerWentUp(lifted);
                }
                break;
        }
    }
    Gestures::EndFrame(state.fingers);
    // The counter is zeroed before the calls, so a back press queued by a listener waits for the
    // next frame.
    for (int backs = std::exchange(state.queuedBacks, 0); backs > 0; --backs) Gestures::BackPressed();
}

}  // namespace engine
