#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/LoopTracks.h"
#include "engine/audio/MixerLevels.h"

// A sound device for tests that keeps a record of everything the game asks of it: each one-shot with its
// group, volume, pitch and start, plays for its clip's length (shortened by its pitch) on the installed
// clock, and loop tracks fade over that clock exactly as the window's device fades them.
class RecordingAudio final : public engine::AudioDevice {
public:
    struct OneShot {
        engine::Voice voice;
        std::string clip;
        engine::AudioGroup group;
        float volume;
        float pitch;
        double start;
        double end;
        bool stopped = false;
    };

    RecordingAudio();
    ~RecordingAudio() override;

    void AddClip(const std::string& name, double seconds);
    const std::vector<OneShot>& OneShots() const { return oneShots_; }
    // Every master volume the game set, in order.
    const std::vector<float>& MasterVolumes() const { return masterVolumes_; }
    // Every track of the group that can still be heard, with its level now (fade × its volume).
    std::map<std::string, float> AudibleLoops(engine::AudioGroup group) const;

    bool IsAudible() const override { return true; }
    int LoadClips(const std::filesystem::path& folder) override;
    bool HasClip(std::string_view clip) const override;

    engine::Voice PlayOneShot(std::string_view clip, engine::AudioGroup group, float volume,
                              float pitch) override;
    bool IsPlaying(engine::Voice voice) const override;
    void Stop(engine::Voice voice) override;
    void SetVoiceVolume(engine::Voice voice, float volume) override;

    void PlayLoop(engine::AudioGroup group, std::string_view clip, float volume, float pitch,
                  float fadeSeconds) override;
    void StopLoop(engine::AudioGroup group, float fadeSeconds) override;
    std::string LoopClip(engine::AudioGroup group) const override;
    void SetLoopVolume(engine::AudioGroup group, float volume) override;

    void SetGroupVolume(engine::AudioGroup group, float gain) override { levels_.SetGroup(group, gain); }
    float GroupVolume(engine::AudioGroup group) const override { return levels_.Group(group); }
    void SetMasterVolume(float gain) override {
        levels_.SetMaster(gain);
        masterVolumes_.push_back(levels_.Master());
    }
    float MasterVolume() const override { return levels_.Master(); }

private:
    static double Now();
    OneShot* Find(engine::Voice voice);

    std::map<std::string, double, std::less<>> clips_;
    std::vector<OneShot> oneShots_;
    std::vector<float> masterVolumes_;
    engine::LoopTracks loops_;
    engine::MixerLevels levels_;
    uint64_t nextVoice_ = 1;
};
