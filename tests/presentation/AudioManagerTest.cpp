/*
 * Drives the game's audio manager with the shipped sound entries and reads the result from a
 * recording device: group levels, one-shots and audible loops. StartAudio has to come first in a
 * test, because it creates the manager and sets the wrapper through which Entry looks sounds up.
 * Time moves only when a test steps it, so fades and the return of effect players can be checked
 * at chosen moments. Channel levels also go through the key-value store, which the tests read
 * directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "core/App.h"
#include "core/audio/AudioEntry.h"
#include "core/config/ConfigManager.h"
#include "engine/KeyValueStore.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/SoundFolder.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipFolder.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/audio/AudioPlayer.h"
#include "presentation/audio/AudioWrapper.h"
#include "tests/support/RecordingAudio.h"
#include "tests/support/ShippedContentTest.h"

using engine::AudioGroup;

namespace {

// Each clip gets this length on the device, so one played at pitch p lasts 0.5 / p seconds.
constexpr double kClipSeconds = 0.5;

// The game's sound on the shipped entries, heard through a recording device that knows every authored clip.
class AudioManagerTest : public ShippedContentTest {
protected:
    // Registers the clips of the shipped entries by name with a made-up length, so the timing here
    // does not depend on the real sound files.
    AudioManagerTest() {
        for (const AudioEntry* entry : App::Configs->GetAll<AudioEntry>()) {
            for (const std::string& clip : entry->clips) device.AddClip(clip, kClipSeconds);
        }
    }
    ~AudioManagerTest() override { App::Audio = nullptr; }

    // The audio object as the gameplay scene builds it.
    AudioManager& StartAudio() {
        // The wrapper is added before the manager, and one frame is stepped so that both have
        // started before the test uses them.
        auto& object = engine::SceneManager::CreateObject("AudioManager");
        wrapper = &object.AddComponent<AudioWrapper>();
        auto& audio = object.AddComponent<AudioManager>();
        App::Audio = &audio;
        Step();
        return audio;
    }

    // Usable only after StartAudio, which sets the wrapper.
    AudioEntry& Entry(std::string_view name) {
        AudioEntry* entry = wrapper->Find(name);
        EXPECT_NE(entry, nullptr) << name;
        return *entry;
    }

    // Returns -1 when the clip is not among the audible loops. That differs from 0, which means
    // the loop is running but its fade-in has not raised it yet.
    float Music(const std::string& clip) const {
        const auto loops = device.AudibleLoops(AudioGroup::Music);
        const auto found = loops.find(clip);
        return found == loops.end() ? -1 : found->second;
    }

    RecordingAudio device;
    AudioWrapper* wrapper = nullptr;
};

TEST_F(AudioManagerTest, AFreshInstallStartsEveryChannelAtMinusSixDecibels) {
    AudioManager& audio = StartAudio();

    EXPECT_FLOAT_EQ(audio.MusicVolume(), -6);
    EXPECT_FLOAT_EQ(audio.SoundVolume(), -6);
    EXPECT_FLOAT_EQ(audio.AmbientVolume(), -6);
    for (const AudioGroup group : {AudioGroup::Music, AudioGroup::Effects, AudioGroup::Ambience}) {
        // The device takes linear levels: -6 dB becomes 10^(-6 / 20), about 0.501.
        EXPECT_NEAR(device.GroupVolume(group), std::pow(10.f, -6.f / 20), 1e-6);
    }
    EXPECT_FLOAT_EQ(device.MasterVolume(), 1);
}

// Covers three points of the scale: -12 dB is about 0.251, 0 dB is full level and -80 dB is
// complete silence on the device.
TEST_F(AudioManagerTest, ChannelLevelsAreStoredAndTheNextStartAppliesThem) {
    StartAudio().SetMusicVolume(-12);
    AudioManager::Instance()->SetSFXVolume(0);
    AudioManager::Instance()->SetAmbientVolume(-80);

    EXPECT_FLOAT_EQ(engine::KeyValueStore::GetFloat(AudioManager::kMusicVolumeKey), -12);
    EXPECT_FLOAT_EQ(engine::KeyValueStore::GetFloat(AudioManager::kSfxVolumeKey), 0);
    EXPECT_FLOAT_EQ(engine::KeyValueStore::GetFloat(AudioManager::kAmbientVolumeKey), -80);
    EXPECT_FLOAT_EQ(device.GroupVolume(AudioGroup::Ambience), 0);

    // Overwrites the device's level behind the manager's back, so the check below passes only if
    // LoadVolumes reads the stored value and applies it again.
    device.SetGroupVolume(AudioGroup::Music, 1);
    AudioManager::Instance()->LoadVolumes();
    EXPECT_NEAR(device.GroupVolume(AudioGroup::Music), std::pow(10.f, -12.f / 20), 1e-6);
    EXPECT_FLOAT_EQ(device.GroupVolume(AudioGroup::Effects), 1);
}

TEST_F(AudioManagerTest, TenEffectsInOneFrameTakeTenPlayersWhichTheNextTenReuse) {
    AudioManager& audio = StartAudio();
    const AudioEntry& click = Entry("buttonClick");

    for (int i = 0; i < 10; ++i) audio.PlaySFX(&click);
    ASSERT_EQ(audio.PlayersInUse().size(), 10u);
    EXPECT_TRUE(audio.FreePlayers().empty());
    // A set of the pointers shows that the ten players are ten different sources; it is also kept
    // to compare with the second round.
    const std::set<engine::AudioSource*> first(audio.PlayersInUse().begin(), audio.PlayersInUse().end());
    EXPECT_EQ(first.size(), 10u);
    EXPECT_EQ(device.OneShots().size(), 10u);
    for (const auto& shot : device.OneShots()) {
        EXPECT_EQ(shot.group, AudioGroup::Effects);
        EXPECT_FLOAT_EQ(shot.volume, click.volume);
        // The pitch may differ from shot to shot, so only the entry's range, x to y, is checked.
        EXPECT_GE(shot.pitch, click.pitch.x);
        EXPECT_LE(shot.pitch, click.pitch.y);
    }

    // Still playing: none is free yet.
    StepSeconds(0.3);
    EXPECT_EQ(audio.PlayersInUse().size(), 10u);

    // The clips have ended; within 0.2 s every player is back.
    StepSeconds(kClipSeconds / click.pitch.x - 0.3 + 0.21);
    EXPECT_TRUE(audio.PlayersInUse().empty());
    EXPECT_EQ(audio.FreePlayers().size(), 10u);

    for (int i = 0; i < 10; ++i) audio.PlaySFX(&click);
    const std::set<engine::AudioSource*> second(audio.PlayersInUse().begin(), audio.PlayersInUse().end());
    // The same ten pointers again, and no further source under the audio object: the second round
    // created nothing.
    EXPECT_EQ(second, first);
    std::vector<engine::AudioSource*> players;
    audio.Owner().GetComponentsInChildren(players);
    EXPECT_EQ(players.size(), 10u);
}

TEST_F(AudioManagerTest, AnEntryWithoutClipsStartsAPlayerThatPlaysNothing) {
    AudioManager& audio = StartAudio();
    AudioEntry silent;

    // The empty entry still occupies one effect player. The music call and the null entry take
    // none, which is why a single player is in use below.
    audio.PlaySFX(&silent);
    audio.PlayMusic(&silent, 1);
    audio.PlaySFX(nullptr);

    EXPECT_TRUE(device.OneShots().empty());
    EXPECT_EQ(device.LoopClip(AudioGroup::Music), "");
    EXPECT_EQ(audio.PlayersInUse().size(), 1u);
    // Just over the 0.2 s within which a finished player is returned.
    StepSeconds(0.25);
    EXPECT_EQ(audio.FreePlayers().size(), 1u);
}

TEST_F(AudioManagerTest, ANewTrackWaitsForThePlayingOneToFadeOutForAFifthOfASecond) {
    AudioManager& audio = StartAudio();
    const AudioEntry& island = Entry("musicTrack_01");
    const AudioEntry& fight = Entry("fightLoop");
    const std::string islandClip = island.clips.front();
    const std::string fightClip = fight.clips.front();

    // A one-second fade starts at zero, so half a second later the clip is at half of its entry's
    // volume.
    audio.PlayMusic(&island, 1);
    EXPECT_FLOAT_EQ(Music(islandClip), 0);
    StepSeconds(0.5);
    EXPECT_NEAR(Music(islandClip), island.volume * 0.5f, 0.02f);
    StepSeconds(0.5);
    EXPECT_NEAR(Music(islandClip), island.volume, 1e-4);

    audio.PlayMusic(&fight, 0.5f);
    // Halfway through the fifth of a second the old track needs to fade out, it is at about half
    // its volume and the new one has not started.
    StepSeconds(0.1);
    EXPECT_NEAR(Music(islandClip), island.volume * 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(Music(fightClip), -1) << "the fight starts only once the island's music is out";

    // Now 0.22 s after the request. The fight's track has had about 0.02 s of its 0.5 s fade, some
    // 4 percent of its volume, so it must lie below a fifth.
    StepSeconds(0.12);
    EXPECT_FLOAT_EQ(Music(islandClip), -1);
    EXPECT_GE(Music(fightClip), 0);
    EXPECT_LT(Music(fightClip), fight.volume * 0.2f);
    StepSeconds(0.5);
    EXPECT_NEAR(Music(fightClip), fight.volume, 1e-4);
    EXPECT_EQ(device.LoopClip(AudioGroup::Music), fightClip);
}

TEST_F(AudioManagerTest, TheLastTrackAskedForDuringAChangeIsTheOneThatPlays) {
    AudioManager& audio = StartAudio();
    audio.PlayMusic(&Entry("musicTrack_01"), 0);
    StepSeconds(0.1);

    audio.PlayMusic(&Entry("fightLoop"), 0);
    StepSeconds(0.1);
    // Comes 0.1 s into the change, while the island's track is still fading out for the fight's.
    // The later request replaces the waiting one.
    audio.PlayMusic(&Entry("musicTrack_01"), 0);
    StepSeconds(0.5);

    EXPECT_EQ(device.LoopClip(AudioGroup::Music), Entry("musicTrack_01").clips.front());
}

TEST_F(AudioManagerTest, MusicFadedOutAndPausedIsSilentUntilTheNextTrack) {
    AudioManager& audio = StartAudio();
    audio.PlayMusic(&Entry("musicTrack_01"), 0);

    audio.FadeOutMusicAndPause(2);
    StepSeconds(1);
    // The group stops naming a loop clip as soon as the fade-out begins, while the clip itself is
    // still audible until the two seconds are over.
    EXPECT_EQ(device.LoopClip(AudioGroup::Music), "");
    EXPECT_GT(Music(Entry("musicTrack_01").clips.front()), 0);
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(Music(Entry("musicTrack_01").clips.front()), -1);

    // No step follows this call: with nothing left to fade out, the next track starts at once.
    audio.PlayMusic(&Entry("musicTrack_01"), 0);
    EXPECT_EQ(device.LoopClip(AudioGroup::Music), Entry("musicTrack_01").clips.front());
}

TEST_F(AudioManagerTest, MutingAndUnmutingLeaveTheChannelLevelsAsTheyWere) {
    AudioManager& audio = StartAudio();
    // Two channels get levels of their own and the ambient one keeps its -6 dB, so a mute that
    // reset or mixed up the channels would show.
    audio.SetMusicVolume(-3);
    audio.SetSFXVolume(-20);
    const float levels[] = {device.GroupVolume(AudioGroup::Music), device.GroupVolume(AudioGroup::Effects),
                            device.GroupVolume(AudioGroup::Ambience)};

    audio.Mute(true);
    // Muting works on the master level alone; the groups keep theirs, on the device and in the
    // store.
    EXPECT_FLOAT_EQ(audio.MasterVolume(), AudioManager::kMuteDecibels);
    EXPECT_FLOAT_EQ(device.MasterVolume(), 0);
    audio.Mute(false);
    EXPECT_FLOAT_EQ(device.MasterVolume(), 1);

    EXPECT_FLOAT_EQ(audio.MusicVolume(), -3);
    EXPECT_FLOAT_EQ(audio.SoundVolume(), -20);
    EXPECT_FLOAT_EQ(audio.AmbientVolume(), -6);
    EXPECT_FLOAT_EQ(device.GroupVolume(AudioGroup::Music), levels[0]);
    EXPECT_FLOAT_EQ(device.GroupVolume(AudioGroup::Effects), levels[1]);
    EXPECT_FLOAT_EQ(device.GroupVolume(AudioGroup::Ambience), levels[2]);
    EXPECT_FLOAT_EQ(engine::KeyValueStore::GetFloat(AudioManager::kMusicVolumeKey), -3);
}

TEST_F(AudioManagerTest, AnAudioPlayerPlaysItsEntryEachTimeItBecomesActive) {
    StartAudio();
    auto& object = engine::SceneManager::CreateObject("Sparkle");
    object.SetActive(false);
    // The component is added while the object is inactive, so its entry is set before the first
    // activation. The two activations below then give exactly two shots.
    object.AddComponent<AudioPlayer>().audioEntry = &Entry("skillUnlocked");

    object.SetActive(true);
    object.SetActive(false);
    object.SetActive(true);

    ASSERT_EQ(device.OneShots().size(), 2u);
    EXPECT_EQ(device.OneShots()[0].clip, Entry("skillUnlocked").clips.front());
}

TEST_F(AudioManagerTest, EveryNamedSoundIsAuthoredAndItsClipsAreInTheBuiltSoundFolder) {
    StartAudio();
    std::set<std::string> built;
    // Collects the clip names found in the sound folder, to be matched against the names the
    // entries use.
    for (const engine::ClipFile& file : engine::FindClipFiles(engine::SoundFolder())) built.insert(file.name);

    for (const auto& [name, entry] : wrapper->Entries()) {
        ASSERT_TRUE(entry->Get()) << name;
        EXPECT_FALSE(entry->Get()->clips.empty()) << name;
        for (const std::string& clip : entry->Get()->clips)
            EXPECT_TRUE(built.contains(clip)) << name << ": " << clip;
    }
    // Starting the audio must not have logged a warning about a named sound that has no entry.
    EXPECT_FALSE(logs.Contains(engine::log::Level::Warning, "No sound is authored"));
}

}  // namespace
