/*
 * Limits gains to 0..1 before storing them.
 */
#include "engine/audio/MixerLevels.h"

#include <algorithm>

namespace engine {
namespace {
float ClampGain(float gain) {
    // NaN fails the comparison and becomes 0, like a negative gain; 1.5 becomes 1.
    return gain > 0 ? std::min(gain, 1.f) : 0.f;
}
}  // namespace

void MixerLevels::SetGroup(AudioGroup group, float gain) {
    groups_[Index(group)] = ClampGain(gain);
}

void MixerLevels::SetMaster(float gain) {
    master_ = ClampGain(gain);
}

}  // namespace engine
