/*
 * Works out from the installed clock what would be heard, without playing anything. A clip has to
 * be known through AddClip or LoadClips before it can play, and its length then fixes when a
 * one-shot ends. Loops are passed to LoopTracks with the current time, and their levels are
 * computed when AudibleLoops is called. The device is the installed one from its construction to
 * its destruction.
 */
#include "tests/support/RecordingAudio.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/audio/ClipFolder.h"

namespace {
// The length LoadClips gives a new clip, whatever its file holds.
constexpr double kLoadedClipSeconds = 1;
}  // namespace

RecordingAudio::RecordingAudio() {
    engine::Audio::Install(this);
}

RecordingAudio::~RecordingAudio() {
    engine::Audio::Install(nullptr);
}

double RecordingAudio::Now() {
    return engine::clock::Current().MonotonicSeconds();
}

void RecordingAudio::AddClip(const std::string& name, double seconds) {
    clips_[name] = seconds;
}

int RecordingAudio::LoadClips(const std::filesystem::path& folder) {
    int added = 0;
    for (const engine::ClipFile& file : engine::FindClipFiles(folder)) {
        // A name already known keeps its length, such as one set by AddClip, and is not counted as
        // added.
        added += clips_.try_emplace(file.name, kLoadedClipSeconds).second ? 1 : 0;
    }
    return added;
}

bool RecordingAudio::HasClip(std::string_view clip) const {
    return clips_.contains(clip);
}

engine::Voice RecordingAudio::PlayOneShot(std::string_view clip, engine::AudioGroup group, float volume,
                                          float pitch) {
    const auto found = clips_.find(clip);
    if (found == clips_.end()) {
        engine::log::Warning("[Audio] Unknown sound '" + std::string(clip) + "'");
        return {};
    }
    const double now = Now();
    const engine::Voice voice{nextVoice_++};
    // The pitch divides the length: a 1 s clip at pitch 2 started at 10 ends at 10.5.
    oneShots_.push_back({voice, std::string(clip), group, volume, pitch, now, now + found->second / pitch});
    return voice;
}

// The pointer leads into oneShots_, so it is good only until the next PlayOneShot, which may move
// the elements.
RecordingAudio::OneShot* RecordingAudio::Find(engine::Voice voice) {
    const auto found = std::ranges::find(oneShots_, voice, &OneShot::voice);
    return found == oneShots_.end() ? nullptr : &*found;
}

bool RecordingAudio::IsPlaying(engine::Voice voice) const {
    const auto found = std::ranges::find(oneShots_, voice, &OneShot::voice);
    // The end is exclusive: at exactly that time the voice has finished. An unknown voice counts
    // as not playing.
    return found != oneShots_.end() && !found->stopped && Now() < found->end;
}

void RecordingAudio::Stop(engine::Voice voice) {
    // The record stays in the list with its planned end; only the flag tells that it was cut
    // short.
    if (OneShot* shot = Find(voice)) shot->stopped = true;
}

void RecordingAudio::SetVoiceVolume(engine::Voice voice, float volume) {
    // Overwrites the recorded volume, so OneShots shows the latest value and not the one it
    // started with.
    if (OneShot* shot = Find(voice)) shot->volume = volume;
}

void RecordingAudio::PlayLoop(engine::AudioGroup group, std::string_view clip, float volume, float,
                              float fadeSeconds) {
    // An unknown clip leaves the group's present loop running.
    if (!HasClip(clip)) {
        engine::log::Warning("[Audio] Unknown sound '" + std::string(clip) + "'");
        return;
    }
    loops_.Start(group, std::string(clip), volume, fadeSeconds, Now());
}

void RecordingAudio::StopLoop(engine::AudioGroup group, float fadeSeconds) {
    loops_.Stop(group, fadeSeconds, Now());
}

std::string RecordingAudio::LoopClip(engine::AudioGroup group) const {
    const engine::LoopTracks::Track* track = loops_.Current(group);
    return track ? track->clip : std::string();
}

void RecordingAudio::SetLoopVolume(engine::AudioGroup group, float volume) {
    loops_.SetVolume(group, volume);
}

std::map<std::string, float> RecordingAudio::AudibleLoops(engine::AudioGroup group) const {
    std::map<std::string, float> audible;
    const double now = Now();
    for (const engine::LoopTracks::Track& track : loops_.All()) {
        const float level = track.LevelAt(now) * track.volume;
        // The current track is listed even at level 0, a leaving one only while it is above 0. One
        // clip on two tracks is summed: 0.3 fading out and 0.5 coming in give 0.8.
        if (track.group == group && (level > 0 || !track.leaving)) audible[track.clip] += level;
    }
    return audible;
}
