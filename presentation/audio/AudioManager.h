#pragma once

#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "core/SoundPlayer.h"
#include "engine/routine/Routine.h"

class AudioEntry;
namespace engine {
class AudioSource;
enum class AudioGroup;
}  // namespace engine

// The game's sound: three channels mixed separately under a master level — music (one looping track that
// fades from one to the next), sound effects (any number at once, on players taken from a pool that is
// refilled as they finish) and ambience (one looping track) — with the channel levels kept in decibels in the
// settings store.
class AudioManager : public Singleton<AudioManager>, public SoundPlayer {
public:
    static constexpr std::string_view kMusicVolumeKey = "vantor_audio_music_volume";
    static constexpr std::string_view kSfxVolumeKey = "vantor_audio_sfx_volume";
    static constexpr std::string_view kAmbientVolumeKey = "vantor_audio_ambient_volume";
    static constexpr float kDefaultDecibels = -6;
    // The level of silence: a channel or the master at or below it is not heard.
    static constexpr float kMuteDecibels = -80;
    // How long a playing track fades out before the next one starts.
    static constexpr float kMusicChangeFadeSeconds = 0.2f;
    // How often finished sound-effect players go back to the pool.
    static constexpr float kRecycleSeconds = 0.2f;

    void PlaySFX(const AudioEntry* entry);
    void PlayMusic(const AudioEntry* entry, float fadeDuration);
    void PlayAmbient(const AudioEntry* entry, float fadeDuration);
    void FadeOutMusicAndPause(float duration);

    // The sound of the AudioWrapper's entry of that name, as an effect, the music or the ambience.
    void Play(std::string_view entryName) override;
    void PlayMusic(std::string_view entryName, float fadeDuration) override;
    void PlayAmbient(std::string_view entryName, float fadeDuration) override;

    void SetMusicVolume(float decibels);
    void SetSFXVolume(float decibels);
    void SetAmbientVolume(float decibels);
    float MusicVolume() const { return musicDecibels_; }
    float SoundVolume() const { return sfxDecibels_; }
    float AmbientVolume() const { return ambientDecibels_; }
    float MasterVolume() const { return masterDecibels_; }
    void LoadVolumes();
    // The master at the mute level, or back at 0 dB; the channel levels stay as they are.
    void Mute(bool mute);

    // Sound-effect players waiting for their next sound, and those playing one.
    const std::vector<engine::AudioSource*>& FreePlayers() const { return sfxSources_; }
    const std::vector<engine::AudioSource*>& PlayersInUse() const { return sfxSourcesInUse_; }

protected:
    void Awake() override;
    // Once it is going, the rules find no player to ask for sounds.
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    engine::AudioSource& TakeFreePlayer();
    engine::Routine RecyclePlayers();
    engine::Routine ChangeMusic(const AudioEntry* entry, float fadeDuration);
    void StartLoop(engine::AudioGroup group, const AudioEntry* entry, float fadeDuration);

    std::vector<engine::AudioSource*> sfxSources_;
    std::vector<engine::AudioSource*> sfxSourcesInUse_;
    engine::RoutineHandle musicChange_;
    float musicDecibels_ = kDefaultDecibels;
    float sfxDecibels_ = kDefaultDecibels;
    float ambientDecibels_ = kDefaultDecibels;
    float masterDecibels_ = 0;
};
