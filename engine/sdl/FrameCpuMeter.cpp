/*
 * Reads the process's accumulated CPU time at each frame mark and keeps the difference from the
 * previous mark as one frame's cost. BeginFrame must run once per frame, since its marks are what
 * split the time; Report turns the kept costs into one log line, and logs nothing if no cost was
 * kept.
 */
#include "engine/sdl/FrameCpuMeter.h"

#include <sys/resource.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/Log.h"

namespace engine::sdl {

namespace {

// Milliseconds of processor time the whole process (the game and SDL's threads) has used.
double ProcessCpuMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto milliseconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) * 1000.0 + static_cast<double>(time.tv_usec) / 1000.0;
    };
    // User and kernel time are summed over all threads, so a frame's cost can exceed its real
    // duration.
    return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

}  // namespace

bool FrameCpuMeter::Requested() {
    const char* value = std::getenv("PELLORAN_FRAME_CPU");
    return value && std::string(value) == "1";
}

int FrameCpuMeter::RequestedWarmUpFrames() {
    const char* value = std::getenv("PELLORAN_FRAME_CPU_WARMUP");
    if (!value) return 0;
    int frames = 0;
    const std::string_view text(value);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), frames);
    // The whole text must be a number: "30" gives 30, while "30x", "-1", an empty value or one too
    // big for an int warns and gives 0.
    if (error != std::errc{} || end != text.data() + text.size() || frames < 0) {
        log::Warning("[Window] PELLORAN_FRAME_CPU_WARMUP must be a number of frames, not '" +
                     std::string(text) + "'");
        return 0;
    }
    return frames;
}

void FrameCpuMeter::BeginFrame() {
    const double now = ProcessCpuMilliseconds();
    // The first call only sets the mark. With a warm-up of 2, calls two and three use it up and
    // call four stores the first cost.
    if (lastMark_ && warmUpFrames_ > 0) {
        --warmUpFrames_;
    } else if (lastMark_) {
        frameMilliseconds_.push_back(now - *lastMark_);
    }
    lastMark_ = now;
}

std::optional<double> FrameCpuMeter::MedianMilliseconds() const {
    if (frameMilliseconds_.empty()) return std::nullopt;
    std::vector<double> sorted = frameMilliseconds_;
    const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
    // Only the middle element needs its sorted place, and the work is done on a copy to keep the
    // costs in frame order. An even count takes the upper middle: 1, 2, 3, 4 gives 3.
    std::nth_element(sorted.begin(), middle, sorted.end());
    return *middle;
}

void FrameCpuMeter::Report() const {
    const std::optional<double> median = MedianMilliseconds();
    if (!median) return;
    char line[96];
    std::snprintf(line, sizeof line, "[Window] median CPU time per frame: %.2f ms over %zu frames", *median,
                  frameMilliseconds_.size());
    log::Info(line);
}

}  // namespace engine::sdl
