#pragma once

#include "core/MonoBase.h"
#include "engine/Signal.h"

namespace engine {
struct FingerGesture;
}

// Forwards the world's taps and swipe starts from the touch gestures to the event bus while it is enabled.
class InputManager : public MonoBase {
public:
    void OnTap(const engine::FingerGesture& finger);
    void OnSwipe(const engine::FingerGesture& finger);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription tap_;
    engine::Subscription swipe_;
};
