/*
 * Enabling the component sends its entry to AudioManager::PlaySFX; without a manager it stays
 * silent.
 */
#include "presentation/audio/AudioPlayer.h"

#include "core/App.h"
#include "core/audio/AudioEntry.h"
#include "presentation/audio/AudioManager.h"

void AudioPlayer::OnEnable() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(audioEntry.Get());
}
