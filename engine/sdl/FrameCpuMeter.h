#pragma once

#include <optional>
#include <vector>

namespace engine::sdl {

// The processor time each window frame costs (the game's update, drawing and presenting, not the waits for
// the next frame), printed as its median when the window closes. Switched on by PELLORAN_FRAME_CPU=1;
// PELLORAN_FRAME_CPU_WARMUP=N leaves the first N frames (start-up, the island's intro) out of the count.
class FrameCpuMeter {
public:
    // Set when the environment asks for it.
    static bool Requested();
    // The frames the environment asks to leave out; none when it asks nothing readable.
    static int RequestedWarmUpFrames();

    explicit FrameCpuMeter(int warmUpFrames = 0) : warmUpFrames_(warmUpFrames) {}

    // Marks the start of a frame, after the wait for it; the time since the previous mark is one frame's.
    void BeginFrame();
    // The median milliseconds per frame so far; nothing before two frames.
    std::optional<double> MedianMilliseconds() const;
    // Logs the median with the number of frames it covers.
    void Report() const;

private:
    int warmUpFrames_;
    std::optional<double> lastMark_;
    std::vector<double> frameMilliseconds_;
};

}  // namespace engine::sdl
