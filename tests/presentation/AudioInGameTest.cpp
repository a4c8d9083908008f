/*
 * Starts the whole game on a recording audio device and checks that loading is muted, that the
 * intro is heard and that the island's music and the sea follow it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/SoundFolder.h"
#include "engine/audio/Audio.h"
#include "tests/support/RecordingAudio.h"
#include "tests/support/WholeGameTest.h"

namespace {

// The whole game heard through a recording device that holds the built sounds.
class AudioInGameTest : public WholeGameTest {
protected:
    AudioInGameTest() { device.LoadClips(engine::SoundFolder()); }

    bool Played(const std::string& clip) const {
        return std::ranges::any_of(device.OneShots(), [&](const auto& shot) { return shot.clip == clip; });
    }

    RecordingAudio device;
};

TEST_F(AudioInGameTest, TheIslandIsSilentWhileItLoadsAndItsMusicAndTheSeaStartWhenTheIntroEnds) {
    StartGame();

    const std::vector<float>& master = device.MasterVolumes();
    // The device keeps each master level it was given, in order. A full level is searched for only
    // after the first zero, which proves the unmuting came later; the assertion guards the step
    // past that zero.
    const auto muted = std::ranges::find(master, 0.f);
    ASSERT_NE(muted, master.end()) << "the loading is muted";
    EXPECT_NE(std::find(std::next(muted), master.end(), 1.f), master.end()) << "and unmuted after";
    EXPECT_FLOAT_EQ(device.MasterVolume(), 1);
    EXPECT_TRUE(Played("effects/world_intro"));
    EXPECT_EQ(device.LoopClip(engine::AudioGroup::Music), "music/island_theme");
    EXPECT_EQ(device.LoopClip(engine::AudioGroup::Ambience), "ambience/ocean");

    // The fade-in lasts a second, so after 1.2 s the music has reached its own level.
    StepSeconds(1.2);
    const auto music = device.AudibleLoops(engine::AudioGroup::Music);
    ASSERT_TRUE(music.contains("music/island_theme"));
    EXPECT_GT(music.at("music/island_theme"), 0.5f) << "faded in over a second";
}

}  // namespace
