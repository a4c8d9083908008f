#pragma once

#include <cstdint>

namespace engine {

// Frame time as the game reads it. Game time is scaled by the time scale; real time is not.
// Game time is kept in double precision so that long simulated runs keep frame-level accuracy.
class Time {
public:
    // Scaled seconds of the current frame.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    // Scaled seconds from the start of the first frame to the start of this one.
    static double GameTime();
    static double UnscaledGameTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    // Real seconds since the engine started, read from the wall clock.
    static double RealtimeSinceStartup();
    // Frames begun since the engine started; 0 before the first frame.
    static int64_t FrameCount();

private:
    friend class Engine;
    static void Reset();
    static void BeginFrame(double unscaledDelta);
};

}  // namespace engine
