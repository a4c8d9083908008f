#include "presentation/audio/AudioManager.h"

void AudioManager::Play(std::string_view) {}
