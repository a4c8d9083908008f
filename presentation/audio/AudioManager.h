#pragma once

#include <string_view>

#include "core/Singleton.h"

// Plays the game's sounds by the name of their audio entry ("windowOpen", "windowClosed", …).
class AudioManager : public Singleton<AudioManager> {
public:
    void Play(std::string_view entryName);
};
