/*
 * Turns requests for sounds, by entry or by name, into calls on the current audio device. A name
 * is looked up in the AudioWrapper and then takes the same path as an entry; an unknown name
 * becomes null and is dropped. Effects play on AudioSource components that move between a free and
 * an in-use list, while music and ambience are one device loop each. Replacing a playing track
 * takes a fade-out and a delayed start, and musicChange_ holds the pending start so that a later
 * request can cancel it.
 */
#include "presentation/audio/AudioManager.h"

#include <string>

#include "core/App.h"
#include "core/audio/AudioEntry.h"
#include "engine/KeyValueStore.h"
#include "engine/SceneObject.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "presentation/audio/AudioWrapper.h"

namespace {

using engine::AudioGroup;

engine::AudioDevice& Device() {
    return engine::Audio::Current();
}

AudioEntry* WrapperEntry(std::string_view entryName) {
    // Tested before Instance(), so a sound asked for during shutdown ends as null without touching
    // the singleton.
    if (AudioWrapper::IsShuttingDown()) return nullptr;
    AudioWrapper* wrapper = AudioWrapper::Instance();
    return wrapper ? wrapper->Find(entryName) : nullptr;
}

// A clip the entry can play now; empty when it has none or the sound folder lacks it.
std::string PlayableClip(const AudioEntry& entry) {
    std::string clip = entry.clip();
    return Device().HasClip(clip) ? clip : std::string();
}

}  // namespace

// The device outlives a game that is started again in the same run: the new game begins in silence, unmuted.
void AudioManager::Awake() {
    Device().StopLoop(AudioGroup::Music, 0);
    Device().StopLoop(AudioGroup::Ambience, 0);
    LoadVolumes();
    Mute(false);
    engine::StartRoutine(*this, RecyclePlayers());
}

engine::Routine AudioManager::RecyclePlayers() {
    while (true) {
        co_await engine::WaitSeconds{kRecycleSeconds};
        // Runs backwards because erase moves the later elements down: those were already visited,
        // so none is skipped. Testing before the decrement also makes an empty list end the loop
        // at once.
        for (auto player = sfxSourcesInUse_.size(); player-- > 0;) {
            if (sfxSourcesInUse_[player]->IsPlaying()) continue;
            sfxSources_.push_back(sfxSourcesInUse_[player]);
            sfxSourcesInUse_.erase(sfxSourcesInUse_.begin() + static_cast<std::ptrdiff_t>(player));
        }
    }
}

engine::AudioSource& AudioManager::TakeFreePlayer() {
    // The pool grows on demand and has no upper limit: with no free player, a new AudioSource is
    // added to the manager's own object and joins the pool once its sound has ended.
    if (sfxSources_.empty()) return Owner().AddComponent<engine::AudioSource>();
    engine::AudioSource* player = sfxSources_.back();
    sfxSources_.pop_back();
    return *player;
}

void AudioManager::PlaySFX(const AudioEntry* entry) {
    if (!entry) return;
    engine::AudioSource& player = TakeFreePlayer();
    // Clip, group, volume and pitch are all set anew, as a recycled player still carries those of
    // its last sound.
    player.clip = PlayableClip(*entry);
    player.group = AudioGroup::Effects;
    player.volume = entry->volume;
    player.pitch = entry->RandomPitch();
    player.Play();
    sfxSourcesInUse_.push_back(&player);
}

void AudioManager::PlayMusic(const AudioEntry* entry, float fadeDuration) {
    if (!entry) return;
    // Drops a change that is still waiting, so that of two quick requests only the later track
    // starts.
    musicChange_.Stop();
    if (!Device().LoopClip(AudioGroup::Music).empty()) {
        Device().StopLoop(AudioGroup::Music, kMusicChangeFadeSeconds);
        // The playing track fades for 0.2 s and the new one starts after that; the caller's
        // fadeDuration applies to the new track alone.
        musicChange_ = engine::StartRoutine(*this, ChangeMusic(entry, fadeDuration));
        return;
    }
    StartLoop(AudioGroup::Music, entry, fadeDuration);
}

engine::Routine AudioManager::ChangeMusic(const AudioEntry* entry, float fadeDuration) {
    co_await engine::WaitRealSeconds{kMusicChangeFadeSeconds};
    // Looks at the loop again: with the old track gone the new one starts, otherwise it fades and
    // waits once more.
    PlayMusic(entry, fadeDuration);
}

void AudioManager::PlayAmbient(const AudioEntry* entry, float fadeDuration) {
    if (entry) StartLoop(AudioGroup::Ambience, entry, fadeDuration);
}

void AudioManager::StartLoop(AudioGroup group, const AudioEntry* entry, float fadeDuration) {
    const std::string clip = PlayableClip(*entry);
    // Nothing is started without a playable clip. Ambience already running goes on, whereas
    // PlayMusic has faded the old track out by now.
    if (clip.empty()) return;
    Device().PlayLoop(group, clip, entry->volume, entry->RandomPitch(), fadeDuration);
}

void AudioManager::FadeOutMusicAndPause(float duration) {
    // Otherwise a track waiting in ChangeMusic would start up after the fade-out.
    musicChange_.Stop();
    Device().StopLoop(AudioGroup::Music, duration);
}

void AudioManager::Play(std::string_view entryName) {
    PlaySFX(WrapperEntry(entryName));
}

void AudioManager::PlayMusic(std::string_view entryName, float fadeDuration) {
    PlayMusic(WrapperEntry(entryName), fadeDuration);
}

void AudioManager::PlayAmbient(std::string_view entryName, float fadeDuration) {
    PlayAmbient(WrapperEntry(entryName), fadeDuration);
}

void AudioManager::SetMusicVolume(float decibels) {
    musicDecibels_ = decibels;
    engine::KeyValueStore::SetFloat(kMusicVolumeKey, decibels);
    Device().SetGroupVolume(AudioGroup::Music, engine::GainFromDecibels(decibels));
}

void AudioManager::SetSFXVolume(float decibels) {
    sfxDecibels_ = decibels;
    engine::KeyValueStore::SetFloat(kSfxVolumeKey, decibels);
    Device().SetGroupVolume(AudioGroup::Effects, engine::GainFromDecibels(decibels));
}

void AudioManager::SetAmbientVolume(float decibels) {
    ambientDecibels_ = decibels;
    engine::KeyValueStore::SetFloat(kAmbientVolumeKey, decibels);
    Device().SetGroupVolume(AudioGroup::Ambience, engine::GainFromDecibels(decibels));
}

void AudioManager::LoadVolumes() {
    musicDecibels_ = engine::KeyValueStore::GetFloat(kMusicVolumeKey, kDefaultDecibels);
    sfxDecibels_ = engine::KeyValueStore::GetFloat(kSfxVolumeKey, kDefaultDecibels);
    ambientDecibels_ = engine::KeyValueStore::GetFloat(kAmbientVolumeKey, kDefaultDecibels);
    Device().SetGroupVolume(AudioGroup::Music, engine::GainFromDecibels(musicDecibels_));
    Device().SetGroupVolume(AudioGroup::Effects, engine::GainFromDecibels(sfxDecibels_));
    Device().SetGroupVolume(AudioGroup::Ambience, engine::GainFromDecibels(ambientDecibels_));
}

void AudioManager::Mute(bool mute) {
    // Not written to the settings store, unlike the channel levels, so a mute isn't remembered for
    // the next run.
    masterDecibels_ = mute ? kMuteDecibels : 0;
    Device().SetMasterVolume(engine::GainFromDecibels(masterDecibels_));
}

void AudioManager::OnDestroy() {
    // Compared first, since App::Audio may already point at another manager, which must stay
    // reachable.
    if (App::Audio == this) App::Audio = nullptr;
    Singleton::OnDestroy();
}

void AudioManager::OnApplicationQuit() {
    if (App::Audio == this) App::Audio = nullptr;
    Singleton::OnApplicationQuit();
}
