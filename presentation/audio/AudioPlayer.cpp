#include "presentation/audio/AudioPlayer.h"

#include "core/App.h"
#include "core/audio/AudioEntry.h"
#include "presentation/audio/AudioManager.h"

void AudioPlayer::OnEnable() {
    if (App::Audio && !AudioManager::IsShuttingDown()) App::Audio->PlaySFX(audioEntry.Get());
}
