#include "engine/Time.h"

#include <algorithm>

#include "engine/Clock.h"

namespace engine {
namespace {

struct TimeState {
    float delta = 0;
    float unscaledDelta = 0;
    double gameTime = 0;
    double unscaledGameTime = 0;
    float timeScale = 1;
    double startMonotonic = 0;
    int64_t frameCount = 0;
};

TimeState state;

}  // namespace

float Time::DeltaTime() {
    return state.delta;
}
float Time::UnscaledDeltaTime() {
    return state.unscaledDelta;
}
double Time::GameTime() {
    return state.gameTime;
}
double Time::UnscaledGameTime() {
    return state.unscaledGameTime;
}
float Time::TimeScale() {
    return state.timeScale;
}
void Time::SetTimeScale(float scale) {
    state.timeScale = std::max(0.f, scale);
}
double Time::RealtimeSinceStartup() {
    return clock::Current().MonotonicSeconds() - state.startMonotonic;
}
int64_t Time::FrameCount() {
    return state.frameCount;
}

void Time::Reset() {
    state = TimeState{};
    state.startMonotonic = clock::Current().MonotonicSeconds();
}

// Game time reads the moment a frame begins: 0 during the first frame, then the sum of the frames before.
void Time::BeginFrame(double unscaledDelta) {
    state.unscaledDelta = static_cast<float>(unscaledDelta);
    state.delta = static_cast<float>(unscaledDelta * state.timeScale);
    if (state.frameCount > 0) {
        state.unscaledGameTime += unscaledDelta;
        state.gameTime += unscaledDelta * state.timeScale;
    }
    ++state.frameCount;
}

}  // namespace engine
