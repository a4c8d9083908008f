#pragma once

#include <string_view>

// Plays the game's sounds by the name of their audio entry ("windowOpen", "questCompleted", …). The
// interface's AudioManager is the one player; App::Audio is nullptr without it (headless tools, tests of the
// rules alone) and once it has gone.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    virtual void Play(std::string_view entryName) = 0;
    // The entry as the music, once the playing track has faded out over the seconds.
    virtual void PlayMusic(std::string_view entryName, float fadeDuration) = 0;
    // The entry as the looping background of the ambience channel, faded in over the seconds.
    virtual void PlayAmbient(std::string_view entryName, float fadeDuration) = 0;
};
