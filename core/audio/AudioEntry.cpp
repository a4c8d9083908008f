/*
 * Draws a clip and a pitch for a sound from one random source shared by all entries, and checks
 * the authored volume and pitch.
 */
#include "core/audio/AudioEntry.h"

#include <algorithm>
#include <random>

#include "core/config/Fields.h"

namespace {

// The variation of sounds draws from a source of its own: whether a sound plays (it doesn't without a
// display) never changes what the rules draw.
std::minstd_rand& SoundVariation() {
    // The fixed seed gives every run the same sequence of draws.
    static std::minstd_rand source{7};
    return source;
}

}  // namespace

void PitchRange::DescribeFields(FieldVisitor& fields) {
    fields("x", x);
    fields("y", y);
}

std::string AudioEntry::clip() const {
    // Without this, size() - 1 below would wrap around to a huge index.
    if (clips.empty()) return {};
    return clips[std::uniform_int_distribution<std::size_t>(0, clips.size() - 1)(SoundVariation())];
}

float AudioEntry::RandomPitch() const {
    // The ends may be authored in either order: x 1.2 and y 0.9 give 0.9 to 1.2.
    const auto [low, high] = std::minmax(pitch.x, pitch.y);
    if (low == high) return low;
    return std::uniform_real_distribution<float>(low, high)(SoundVariation());
}

void AudioEntry::DescribeFields(FieldVisitor& fields) {
    ScriptableConfig::DescribeFields(fields);
    fields("clips", clips);
    fields("volume", volume);
    fields("pitch", pitch);
}

bool AudioEntry::Validate(const MasterConfig& content, std::string& error) const {
    if (!ScriptableConfig::Validate(content, error)) return false;
    // The negated form also refuses NaN, which fails every comparison.
    if (!(volume >= 0 && volume <= 1)) {
        error = "volume: must lie between 0 and 1";
        return false;
    }
    if (!(pitch.x > 0 && pitch.y > 0)) {
        error = "pitch: both ends must be above 0";
        return false;
    }
    return true;
}

void AudioConfig::DescribeFields(FieldVisitor& fields) {
    ScriptableConfig::DescribeFields(fields);
    fields("buttonClick", buttonClick);
    fields("windowOpen", windowOpen);
    fields("windowClose", windowClose);
}
