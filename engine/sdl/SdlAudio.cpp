/*
 * Plays the game's clips on SDL_mixer channels and keeps, beside the mixer, a record of what each
 * channel was last given. A play request finds its clip, decodes it the first time, resamples it
 * if another pitch is asked for, and takes a free channel whose number is also the index into
 * channels_. One-shots are found again by voice id, loops by track id, and the unused id stays 0.
 * Volume setters only change stored levels, and ApplyVolumes then works out every used channel's
 * gain anew. Loop fades move on only while Update keeps being called.
 */
#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/audio/ClipFolder.h"
#include "engine/sdl/Resample.h"

namespace engine::sdl {
namespace {

constexpr int kInitialChannels = 16;
// Pitches are rounded to hundredths, so a clip is resampled for a handful of pitches at most.
constexpr float kPitchSteps = 100;

int MixVolume(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.f, 1.f) * MIX_MAX_VOLUME));
}

double Now() {
    return clock::Current().MonotonicSeconds();
}

}  // namespace

void SdlAudio::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

// Each failure undoes only what was started before it, in reverse order. Missing Ogg support isn't
// a failure: the device still opens for clips in other formats.
std::unique_ptr<SdlAudio> SdlAudio::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        log::Warning("[Audio] Ogg sounds can't be decoded here");
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The constructor is private, so std::make_unique couldn't reach it.
    std::unique_ptr<SdlAudio> audio(new SdlAudio());
    // Sized by what the mixer really allocated, because channel numbers index this vector.
    audio->channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(kInitialChannels)));
    int frequency = 0;
    Uint16 format = 0;
    // The device may open with another channel count than the two asked for, and resampling must
    // step through the layout in use.
    Mix_QuerySpec(&frequency, &format, &audio->outputChannels_);
    audio->sixteenBit_ = format == AUDIO_S16SYS;
    return audio;
}

SdlAudio::~SdlAudio() {
    // Playback stops before the clips go: pitched chunks point into sample vectors that the mixer
    // would otherwise still be reading. The chunks are in turn freed before the mixer closes.
    Mix_HaltChannel(-1);
    clips_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Only registers paths, so a broken file shows up at its first play. A name already known keeps
// its first file and isn't counted.
int SdlAudio::LoadClips(const std::filesystem::path& folder) {
    int added = 0;
    for (ClipFile& file : FindClipFiles(folder)) {
        added +=
            clips_.try_emplace(std::move(file.name), Clip{std::move(file.path), nullptr, false, {}}).second
                ? 1
                : 0;
    }
    return added;
}

bool SdlAudio::HasClip(std::string_view clip) const {
    return clips_.contains(clip);
}

Mix_Chunk* SdlAudio::Chunk(std::string_view name, float pitch) {
    const auto found = clips_.find(name);
    if (found == clips_.end()) {
        log::Warning("[Audio] Unknown sound '" + std::string(name) + "'");
        return nullptr;
    }
    // The pitch becomes a whole number that serves as cache key: 1.126 gives 113, 1.004 gives 100
    // and so plays the original, and 9 is clamped to 400. On a device without 16-bit samples every
    // pitch plays the original.
    const int hundredths = static_cast<int>(std::lround(std::clamp(pitch, 0.25f, 4.f) * kPitchSteps));
    if (hundredths == static_cast<int>(kPitchSteps) || !sixteenBit_) return Decoded(found->second);
    return Pitched(found->second, hundredths);
}

Mix_Chunk* SdlAudio::Pitched(Clip& clip, int hundredths) {
    auto found = clip.pitched.find(hundredths);
    if (found != clip.pitched.end()) return found->second.chunk.get();
    Mix_Chunk* original = Decoded(clip);
    if (!original) return nullptr;
    PitchedChunk pitched;
    // alen counts bytes, so it is divided by the sample size; the samples of the output channels
    // are interleaved.
    const std::span samples(reinterpret_cast<const int16_t*>(original->abuf),
                            original->alen / sizeof(int16_t));
    pitched.samples = Resample(samples, outputChannels_, static_cast<float>(hundredths) / kPitchSteps);
    pitched.chunk = std::make_unique<Mix_Chunk>();
    pitched.chunk->allocated = 0;
    // Moving the vector into the map keeps its buffer, so this pointer stays good as long as the
    // samples are never resized.
    pitched.chunk->abuf = reinterpret_cast<Uint8*>(pitched.samples.data());
    pitched.chunk->alen = static_cast<Uint32>(pitched.samples.size() * sizeof(int16_t));
    pitched.chunk->volume = MIX_MAX_VOLUME;
    return clip.pitched.emplace(hundredths, std::move(pitched)).first->second.chunk.get();
}

// A failure is remembered, so a bad file is opened and logged once, and later plays get null
// straight away.
Mix_Chunk* SdlAudio::Decoded(Clip& clip) {
    if (!clip.chunk && !clip.failed) {
        // The file is closed here rather than by the mixer, which leaks it when the format is unknown.
        if (SDL_RWops* file = SDL_RWFromFile(clip.path.string().c_str(), "rb")) {
            clip.chunk.reset(Mix_LoadWAV_RW(file, 0));
            SDL_RWclose(file);
        }
        clip.failed = !clip.chunk;
        if (clip.failed) log::Warning("[Audio] Can't decode " + clip.path.string() + ": " + Mix_GetError());
    }
    return clip.chunk.get();
}

int SdlAudio::StartChannel(Mix_Chunk* chunk, bool looping, float gain) {
    // The first free channel of all; when none is free the mixer is doubled, 16 to 32 for example,
    // and asked again.
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) {
        const int count = static_cast<int>(channels_.size());
        channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(count * 2)));
        channel = Mix_GroupAvailable(-1);
    }
    if (channel < 0) return -1;
    // Set before the start, or the first samples could sound at the level left by the channel's
    // previous use.
    Mix_Volume(channel, MixVolume(gain));
    if (Mix_PlayChannel(channel, chunk, looping ? -1 : 0) < 0) {
        log::Warning(std::string("[Audio] Can't play a sound: ") + Mix_GetError());
        return -1;
    }
    return channel;
}

Voice SdlAudio::PlayOneShot(std::string_view clip, AudioGroup group, float volume, float pitch) {
    Mix_Chunk* chunk = Chunk(clip, pitch);
    if (!chunk) return {};
    const int channel = StartChannel(chunk, false, volume * levels_.Effective(group));
    if (channel < 0) return {};
    const Voice voice{nextVoice_++};
    // Overwrites the record of whatever ended here earlier, so that older voice is no longer
    // found.
    channels_[static_cast<std::size_t>(channel)] = {voice.id, 0, group, volume};
    return voice;
}

int SdlAudio::ChannelOf(Voice voice) const {
    // Unused channels and loops hold voice 0 as well, so without this check an empty voice would
    // match one of them.
    if (voice.id == 0) return -1;
    const auto found = std::find_if(channels_.begin(), channels_.end(),
                                    [voice](const ChannelUse& use) { return use.voice == voice.id; });
    return found == channels_.end() ? -1 : static_cast<int>(found - channels_.begin());
}

bool SdlAudio::IsPlaying(Voice voice) const {
    const int channel = ChannelOf(voice);
    // A record outlives its sound until the channel is reused, so the mixer has the last word.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudio::Stop(Voice voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channels_[static_cast<std::size_t>(channel)] = {};
}

void SdlAudio::PlayLoop(AudioGroup group, std::string_view clip, float volume, float pitch,
                        float fadeSeconds) {
    // Looked up before the loops are touched: an unknown or undecodable clip leaves the group's
    // current loop running.
    Mix_Chunk* chunk = Chunk(clip, pitch);
    if (!chunk) return;
    const double now = Now();
    const LoopTracks::Track& track = loops_.Start(group, std::string(clip), volume, fadeSeconds, now);
    const int channel = StartChannel(chunk, true, track.LevelAt(now) * volume * levels_.Effective(group));
    if (channel >= 0) channels_[static_cast<std::size_t>(channel)] = {0, track.id, group, volume};
    Update();
}

void SdlAudio::SetVoiceVolume(Voice voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    channels_[static_cast<std::size_t>(channel)].volume = volume;
    ApplyVolumes();
}

void SdlAudio::SetLoopVolume(AudioGroup group, float volume) {
    loops_.SetVolume(group, volume);
    ApplyVolumes();
}

void SdlAudio::StopLoop(AudioGroup group, float fadeSeconds) {
    loops_.Stop(group, fadeSeconds, Now());
    Update();
}

std::string SdlAudio::LoopClip(AudioGroup group) const {
    const LoopTracks::Track* track = loops_.Current(group);
    return track ? track->clip : std::string();
}

void SdlAudio::SetGroupVolume(AudioGroup group, float gain) {
    levels_.SetGroup(group, gain);
    ApplyVolumes();
}

void SdlAudio::SetMasterVolume(float gain) {
    levels_.SetMaster(gain);
    ApplyVolumes();
}

void SdlAudio::Update() {
    for (const uint64_t faded : loops_.RemoveFadedOut(Now())) {
        for (std::size_t channel = 0; channel < channels_.size(); ++channel) {
            // Matched by track id rather than by group, since an old and a new loop of one group
            // can overlap during a fade.
            if (channels_[channel].loopTrack != faded) continue;
            Mix_HaltChannel(static_cast<int>(channel));
            channels_[channel] = {};
        }
    }
    ApplyVolumes();
}

void SdlAudio::ApplyVolumes() {
    const double now = Now();
    for (std::size_t channel = 0; channel < channels_.size(); ++channel) {
        const ChannelUse& use = channels_[channel];
        float gain = use.volume * levels_.Effective(use.group);
        if (use.loopTrack != 0) {
            const auto& tracks = loops_.All();
            const auto track = std::find_if(tracks.begin(), tracks.end(), [&](const LoopTracks::Track& t) {
                return t.id == use.loopTrack;
            });
            // A loop's volume comes from its track, not from the channel's record: volume 0.8,
            // group level 0.5 and fade level 0.25 give 0.1, which is 13 of 128. A track that is
            // gone is silenced.
            gain = track == tracks.end() ? 0
                                         : track->volume * levels_.Effective(use.group) * track->LevelAt(now);
        } else if (use.voice == 0) {
            continue;
        }
        Mix_Volume(static_cast<int>(channel), MixVolume(gain));
    }
}

}  // namespace engine::sdl
