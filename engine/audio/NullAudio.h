#pragma once

#include <array>
#include <set>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/MixerLevels.h"

namespace engine {

// Sound with no device: it knows the clips' names, volumes and loop tracks exactly as a device would, so a
// headless run and its tests see the same state, but nothing is decoded, one-shots end at once and fades
// are instant.
class NullAudio final : public AudioDevice {
public:
    bool IsAudible() const override { return false; }
    int LoadClips(const std::filesystem::path& folder) override;
    bool HasClip(std::string_view clip) const override;

    Voice PlayOneShot(std::string_view clip, AudioGroup group, float volume, float pitch) override;
    bool IsPlaying(Voice) const override { return false; }
    void Stop(Voice) override {}
    void SetVoiceVolume(Voice, float) override {}

    void PlayLoop(AudioGroup group, std::string_view clip, float volume, float pitch,
                  float fadeSeconds) override;
    void StopLoop(AudioGroup group, float fadeSeconds) override;
    std::string LoopClip(AudioGroup group) const override;
    void SetLoopVolume(AudioGroup, float) override {}

    void SetGroupVolume(AudioGroup group, float gain) override { levels_.SetGroup(group, gain); }
    float GroupVolume(AudioGroup group) const override { return levels_.Group(group); }
    void SetMasterVolume(float gain) override { levels_.SetMaster(gain); }
    float MasterVolume() const override { return levels_.Master(); }

private:
    bool Knows(std::string_view clip) const;

    std::set<std::string, std::less<>> clips_;
    std::array<std::string, 3> loops_;
    MixerLevels levels_;
    uint64_t nextVoice_ = 1;
};

}  // namespace engine
