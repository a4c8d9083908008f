#pragma once

#include <string_view>

#include "core/Singleton.h"
#include "core/SoundPlayer.h"

// Plays the game's sounds by the name of their audio entry ("windowOpen", "windowClosed", …).
class AudioManager : public Singleton<AudioManager>, public SoundPlayer {
public:
    void Play(std::string_view entryName) override;

protected:
    // Once it is going, the rules find no player to ask for sounds.
    void OnDestroy() override;
    void OnApplicationQuit() override;
};
