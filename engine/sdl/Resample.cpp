/*
 * Walks the output frames, reads each at its index times the pitch in the source, and blends the
 * two source frames around that spot channel by channel.
 */
#include "engine/sdl/Resample.h"

#include <cmath>

namespace engine::sdl {

std::vector<int16_t> Resample(std::span<const int16_t> samples, int channels, float pitch) {
    // Written as a negation so that a NaN pitch also returns the samples unchanged.
    if (channels <= 0 || !(pitch > 0) || pitch == 1) return {samples.begin(), samples.end()};
    const auto width = static_cast<std::size_t>(channels);
    const std::size_t frames = samples.size() / width;
    if (frames == 0) return {};
    // The last read must not pass the last source frame: 5 frames at pitch 2 give 3, read at 0, 2
    // and 4.
    const auto outFrames = static_cast<std::size_t>(std::floor(static_cast<double>(frames - 1) / pitch)) + 1;
    std::vector<int16_t> out(outFrames * width);
    for (std::size_t frame = 0; frame < outFrames; ++frame) {
        const double at = static_cast<double>(frame) * pitch;
        const auto before = static_cast<std::size_t>(at);
        // The last frame has no successor and is blended with itself.
        const std::size_t after = before + 1 < frames ? before + 1 : before;
        const double weight = at - static_cast<double>(before);
        for (std::size_t channel = 0; channel < width; ++channel) {
            const double a = samples[before * width + channel];
            const double b = samples[after * width + channel];
            out[frame * width + channel] = static_cast<int16_t>(std::lround(a + (b - a) * weight));
        }
    }
    return out;
}

}  // namespace engine::sdl
