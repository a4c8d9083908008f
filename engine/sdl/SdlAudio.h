#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/LoopTracks.h"
#include "engine/audio/MixerLevels.h"

struct Mix_Chunk;

namespace engine::sdl {

// Sound through SDL_mixer: clips are decoded on first play and kept, every sound plays on a mixer channel
// (more are added when all are busy), and loop fades are stepped once per frame.
class SdlAudio final : public AudioDevice {
public:
    // Opens the default sound device; nullptr with the reason when none opens.
    static std::unique_ptr<SdlAudio> Open(std::string& error);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Moves the loop fades on and stops the tracks that have faded out; the window calls it every frame.
    void Update();

    bool IsAudible() const override { return true; }
    int LoadClips(const std::filesystem::path& folder) override;
    bool HasClip(std::string_view clip) const override;

    Voice PlayOneShot(std::string_view clip, AudioGroup group, float volume, float pitch) override;
    bool IsPlaying(Voice voice) const override;
    void Stop(Voice voice) override;
    void SetVoiceVolume(Voice voice, float volume) override;

    void PlayLoop(AudioGroup group, std::string_view clip, float volume, float pitch,
                  float fadeSeconds) override;
    void StopLoop(AudioGroup group, float fadeSeconds) override;
    std::string LoopClip(AudioGroup group) const override;
    void SetLoopVolume(AudioGroup group, float volume) override;

    void SetGroupVolume(AudioGroup group, float gain) override;
    float GroupVolume(AudioGroup group) const override { return levels_.Group(group); }
    void SetMasterVolume(float gain) override;
    float MasterVolume() const override { return levels_.Master(); }

private:
    SdlAudio() = default;

    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    // The clip resampled to a pitch; the chunk points into the samples.
    struct PitchedChunk {
        std::vector<int16_t> samples;
        std::unique_ptr<Mix_Chunk> chunk;
    };
    struct Clip {
        std::filesystem::path path;
        std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
        bool failed = false;
        // By pitch in hundredths.
        std::map<int, PitchedChunk> pitched;
    };
    // What a mixer channel is playing: a one-shot voice or a loop track, in a group at a volume.
    struct ChannelUse {
        uint64_t voice = 0;
        uint64_t loopTrack = 0;
        AudioGroup group = AudioGroup::Effects;
        float volume = 1;
    };

    Mix_Chunk* Chunk(std::string_view clip, float pitch);
    Mix_Chunk* Decoded(Clip& clip);
    Mix_Chunk* Pitched(Clip& clip, int hundredths);
    // Starts the chunk on a free channel at the gain, growing the mixer when every channel is busy; -1 when
    // it can't be played.
    int StartChannel(Mix_Chunk* chunk, bool looping, float gain);
    void ApplyVolumes();
    int ChannelOf(Voice voice) const;

    std::map<std::string, Clip, std::less<>> clips_;
    std::vector<ChannelUse> channels_;
    LoopTracks loops_;
    MixerLevels levels_;
    uint64_t nextVoice_ = 1;
    // The device's sample layout; pitches are applied to signed 16-bit samples only.
    int outputChannels_ = 2;
    bool sixteenBit_ = false;
};

}  // namespace engine::sdl
