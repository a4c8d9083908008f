#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The mixer groups sounds play in; each has its own volume under the master volume.
enum class AudioGroup { Music, Effects, Ambience };

// One playing one-shot sound. A default voice never plays.
struct Voice {
    uint64_t id = 0;
    friend constexpr bool operator==(Voice, Voice) = default;
};

// The platform's sound: clips loaded by name, one-shot sounds, one looping track per group with fades, and
// volumes (linear gains 0..1) per group and for everything. Unknown clips are refused with a warning. A pitch
// above 1 plays a clip faster and higher, below 1 slower and lower.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // True when sound reaches a speaker; the silent device accepts every call and plays nothing.
    virtual bool IsAudible() const = 0;

    // Loads every .ogg and .wav file under the folder, named by its path inside it without the extension
    // ("ui/click" for ui/click.ogg). Returns how many clips were added.
    virtual int LoadClips(const std::filesystem::path& folder) = 0;
    virtual bool HasClip(std::string_view clip) const = 0;

    virtual Voice PlayOneShot(std::string_view clip, AudioGroup group, float volume, float pitch) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
    virtual void Stop(Voice voice) = 0;
    // Changes the volume of a playing one-shot.
    virtual void SetVoiceVolume(Voice voice, float volume) = 0;

    // Starts the clip looping as the group's track, fading in from silence to the volume; a track the group
    // was already looping fades out over the same time, so the two cross-fade.
    virtual void PlayLoop(AudioGroup group, std::string_view clip, float volume, float pitch,
                          float fadeSeconds) = 0;
    // Fades the group's track out and stops it; the next PlayLoop starts its clip from the beginning.
    virtual void StopLoop(AudioGroup group, float fadeSeconds) = 0;
    // The clip the group is looping, or empty when it is silent or fading out.
    virtual std::string LoopClip(AudioGroup group) const = 0;
    // Changes the volume of the group's track, under its fade.
    virtual void SetLoopVolume(AudioGroup group, float volume) = 0;

    virtual void SetGroupVolume(AudioGroup group, float gain) = 0;
    virtual float GroupVolume(AudioGroup group) const = 0;
    virtual void SetMasterVolume(float gain) = 0;
    virtual float MasterVolume() const = 0;
};

// The sound the game plays through: the device the window back end installed, or a silent one.
class Audio {
public:
    static AudioDevice& Current();
    // Makes the device current (nullptr: back to the silent one). The caller keeps ownership.
    static void Install(AudioDevice* device);
};

// Linear gain of a mixer level in decibels; levels at or below -80 dB are silence.
float GainFromDecibels(float decibels);

}  // namespace engine
