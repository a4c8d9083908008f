/*
 * Plays one sound at a time and remembers it by its voice, where a default Voice means that there
 * is none to control.
 */
#include "engine/audio/AudioSource.h"

namespace engine {

void AudioSource::Play() {
    // Without this, a second Play would overwrite the voice of a sound still running.
    Stop();
    AudioDevice& device = Audio::Current();
    if (!clip.empty() && device.HasClip(clip)) voice_ = device.PlayOneShot(clip, group, volume, pitch);
}

void AudioSource::Stop() {
    if (voice_ != Voice{}) Audio::Current().Stop(voice_);
    voice_ = {};
}

bool AudioSource::IsPlaying() const {
    return voice_ != Voice{} && Audio::Current().IsPlaying(voice_);
}

void AudioSource::SetVolume(float value) {
    volume = value;
    if (voice_ != Voice{}) Audio::Current().SetVoiceVolume(voice_, value);
}

}  // namespace engine
