#pragma once

#include <array>

#include "engine/audio/Audio.h"

namespace engine {

// Volumes of the groups and of the whole mix, as linear gains kept within 0..1.
class MixerLevels {
public:
    void SetGroup(AudioGroup group, float gain);
    float Group(AudioGroup group) const { return groups_[Index(group)]; }
    void SetMaster(float gain);
    float Master() const { return master_; }
    // What every sample of the group is multiplied by.
    float Effective(AudioGroup group) const { return Group(group) * master_; }

private:
    static std::size_t Index(AudioGroup group) { return static_cast<std::size_t>(group); }

    std::array<float, 3> groups_{1, 1, 1};
    float master_ = 1;
};

}  // namespace engine
