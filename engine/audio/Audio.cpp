#include "engine/audio/Audio.h"

#include <cmath>

#include "engine/audio/NullAudio.h"

namespace engine {
namespace {

AudioDevice* installed = nullptr;

AudioDevice& Silent() {
    static NullAudio silent;
    return silent;
}

}  // namespace

AudioDevice& Audio::Current() {
    return installed ? *installed : Silent();
}

void Audio::Install(AudioDevice* device) {
    installed = device;
}

float GainFromDecibels(float decibels) {
    constexpr float kSilence = -80;
    if (!(decibels > kSilence)) return 0;
    return std::pow(10.f, decibels / 20);
}

}  // namespace engine
