#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine::sdl {

// Interleaved 16-bit samples played at a pitch: faster and higher above 1, slower and lower below, by linear
// interpolation between neighbouring frames. A pitch of 1 (or one that is not positive) keeps the samples.
std::vector<int16_t> Resample(std::span<const int16_t> samples, int channels, float pitch);

}  // namespace engine::sdl
