/*
 * Keeps loops as plain data whose fade levels are computed from the caller's clock when asked for,
 * so nothing needs updating per frame. Start retires the group's current track through Stop before
 * adding the new one, which leaves at most one track per group that is not leaving. Leaving tracks
 * stay in the list until RemoveFadedOut drops them.
 */
#include "engine/audio/LoopTracks.h"

#include <algorithm>

#include "engine/Math.h"

namespace engine {

float LoopTracks::Track::LevelAt(double now) const {
    // Catches a fade of zero length too, which would otherwise divide by zero below.
    if (fadeSeconds <= 0 || now >= fadeStart + fadeSeconds) return toLevel;
    const float progress = static_cast<float>(std::max(0.0, now - fadeStart) / fadeSeconds);
    return Lerp(fromLevel, toLevel, progress);
}

void LoopTracks::FadeTo(Track& track, float level, float fadeSeconds, double now) {
    // Must come first, since LevelAt reads the fields overwritten below. A track stopped at level
    // 0.4 fades on from 0.4 without a jump.
    track.fromLevel = track.LevelAt(now);
    track.toLevel = level;
    track.fadeStart = now;
    track.fadeSeconds = std::max(0.f, fadeSeconds);
}

const LoopTracks::Track& LoopTracks::Start(AudioGroup group, std::string clip, float volume,
                                           float fadeSeconds, double now) {
    Stop(group, fadeSeconds, now);
    Track track;
    track.id = nextId_++;
    track.group = group;
    track.clip = std::move(clip);
    track.volume = volume;
    track.fromLevel = 0;
    track.toLevel = 1;
    track.fadeStart = now;
    track.fadeSeconds = std::max(0.f, fadeSeconds);
    tracks_.push_back(std::move(track));
    // The reference holds until the list next grows or shrinks.
    return tracks_.back();
}

void LoopTracks::Stop(AudioGroup group, float fadeSeconds, double now) {
    Track* current = CurrentTrack(group);
    if (!current) return;
    // From here CurrentTrack passes over it, so a second Stop cannot restart the fade.
    current->leaving = true;
    FadeTo(*current, 0, fadeSeconds, now);
}

LoopTracks::Track* LoopTracks::CurrentTrack(AudioGroup group) {
    auto found = std::find_if(tracks_.begin(), tracks_.end(),
                              [group](const Track& track) { return track.group == group && !track.leaving; });
    return found == tracks_.end() ? nullptr : &*found;
}

const LoopTracks::Track* LoopTracks::Current(AudioGroup group) const {
    auto found = std::find_if(tracks_.begin(), tracks_.end(),
                              [group](const Track& track) { return track.group == group && !track.leaving; });
    return found == tracks_.end() ? nullptr : &*found;
}

void LoopTracks::SetVolume(AudioGroup group, float volume) {
    if (Track* current = CurrentTrack(group)) current->volume = volume;
}

std::vector<uint64_t> LoopTracks::RemoveFadedOut(double now) {
    std::vector<uint64_t> removed;
    std::erase_if(tracks_, [&](const Track& track) {
        // The leaving test spares a new track, whose fade-in also starts at level 0.
        const bool silent = track.leaving && track.LevelAt(now) <= 0;
        if (silent) removed.push_back(track.id);
        return silent;
    });
    return removed;
}

}  // namespace engine
