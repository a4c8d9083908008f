#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

namespace engine {

// The looping track of each group and the tracks still fading out, with their fade levels over real time.
// Both sound devices keep their loops here, so a silent run fades and replaces tracks like a loud one.
class LoopTracks {
public:
    struct Track {
        uint64_t id = 0;
        AudioGroup group = AudioGroup::Music;
        std::string clip;
        float volume = 1;
        // Stopped or replaced: fading out towards removal.
        bool leaving = false;
        float fromLevel = 0;
        float toLevel = 1;
        double fadeStart = 0;
        float fadeSeconds = 0;

        // The fade's level 0..1 at a moment (the track's volume not included).
        float LevelAt(double now) const;
    };

    // Starts a track fading in; the group's current track starts leaving with the same fade.
    const Track& Start(AudioGroup group, std::string clip, float volume, float fadeSeconds, double now);
    void Stop(AudioGroup group, float fadeSeconds, double now);
    const Track* Current(AudioGroup group) const;
    void SetVolume(AudioGroup group, float volume);
    // Drops the tracks that have faded out completely and returns their ids.
    std::vector<uint64_t> RemoveFadedOut(double now);
    const std::vector<Track>& All() const { return tracks_; }

private:
    Track* CurrentTrack(AudioGroup group);
    static void FadeTo(Track& track, float level, float fadeSeconds, double now);

    std::vector<Track> tracks_;
    uint64_t nextId_ = 1;
};

}  // namespace engine
