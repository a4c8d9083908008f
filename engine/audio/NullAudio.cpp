/*
 * Answers play requests from a set of clip names without making a sound. LoadClips fills the set,
 * and both play methods consult it through Knows, which warns about a missing name.
 */
#include "engine/audio/NullAudio.h"

#include "engine/Log.h"
#include "engine/audio/ClipFolder.h"

namespace engine {

int NullAudio::LoadClips(const std::filesystem::path& folder) {
    int added = 0;
    // Names already present are not counted, so loading the same folder twice returns 0 the second
    // time.
    for (ClipFile& file : FindClipFiles(folder)) added += clips_.insert(std::move(file.name)).second ? 1 : 0;
    return added;
}

bool NullAudio::HasClip(std::string_view clip) const {
    return clips_.contains(clip);
}

bool NullAudio::Knows(std::string_view clip) const {
    if (HasClip(clip)) return true;
    log::Warning("[Audio] Unknown sound '" + std::string(clip) + "'");
    return false;
}

Voice NullAudio::PlayOneShot(std::string_view clip, AudioGroup, float, float) {
    if (!Knows(clip)) return {};
    return {nextVoice_++};
}

void NullAudio::PlayLoop(AudioGroup group, std::string_view clip, float, float, float) {
    // An unknown clip leaves the group's previous loop in place.
    if (Knows(clip)) loops_[static_cast<std::size_t>(group)] = clip;
}

void NullAudio::StopLoop(AudioGroup group, float) {
    loops_[static_cast<std::size_t>(group)].clear();
}

std::string NullAudio::LoopClip(AudioGroup group) const {
    return loops_[static_cast<std::size_t>(group)];
}

}  // namespace engine
