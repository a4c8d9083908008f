#include "presentation/audio/AudioManager.h"

#include "core/App.h"
#include "engine/audio/Audio.h"

// Until the audio entries are authored, an entry plays the clip of the same name when one is loaded.
void AudioManager::Play(std::string_view entryName) {
    engine::AudioDevice& device = engine::Audio::Current();
    if (device.HasClip(entryName)) device.PlayOneShot(entryName, engine::AudioGroup::Effects, 1);
}

void AudioManager::OnDestroy() {
    if (App::Audio == this) App::Audio = nullptr;
    Singleton::OnDestroy();
}

void AudioManager::OnApplicationQuit() {
    if (App::Audio == this) App::Audio = nullptr;
    Singleton::OnApplicationQuit();
}
