/*
 * Holds the silent audio device and the SDL one to the same contract: clip naming, refusals, loops
 * and volumes. The typed fixture writes real WAV files into a folder, opens the device under test
 * and captures the log, so that warnings can be checked along with results. MixerTest adds what is
 * asked of the SDL device alone, and the last two tests cover the installed-device access and the
 * decibel conversion without the fixture.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudio.h"
#include "engine/sdl/SdlAudio.h"
#include "tests/support/HeadlessEngine.h"

using engine::AudioDevice;
using engine::AudioGroup;

namespace {

// Writes a silent 16-bit mono WAV file of the given length.
void WriteSilentWav(const std::filesystem::path& path, double seconds) {
    // The subfolder clips rely on this, since opening an output stream doesn't create missing
    // folders.
    std::filesystem::create_directories(path.parent_path());
    constexpr uint32_t kRate = 22050;
    const auto samples = static_cast<uint32_t>(seconds * kRate);
    const uint32_t dataBytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    const auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36. Ten seconds are 220500 samples, so 441000 data bytes and a size
    // of 441036.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    // A 16-byte format chunk: PCM, one channel, the sample rate, bytes per second (44100), bytes
    // per sample frame and bits per sample. These must agree with the two bytes per sample used
    // for dataBytes.
    u32(16);
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    const std::vector<char> silence(dataBytes, 0);
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

struct SilentDevice {
    static std::unique_ptr<AudioDevice> Open() { return std::make_unique<engine::NullAudio>(); }
};

struct MixerDevice {
    static std::unique_ptr<AudioDevice> Open() {
        // Set before opening, because SDL picks its driver when audio starts. The dummy driver
        // lets the test run on machines without sound hardware.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        return engine::sdl::SdlAudio::Open(error);
    }
};

// Clips in a folder of their own: "click", "ui/open", and long "theme" and "waves" loops.
template <class Device>
class AudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        device = Device::Open();
        // Skipping in SetUp also keeps the test body from running, so the tests can use device
        // without a null check.
        if (!device) GTEST_SKIP() << "SDL's dummy sound device can't open: " << SDL_GetError();
        // Leftover files such as click.ogg or broken.wav would change the clip counts the tests
        // expect.
        std::filesystem::remove_all(folder);
        // Ten seconds is far longer than a test takes, so a clip doesn't end by itself while
        // IsPlaying is being checked.
        WriteSilentWav(folder / "click.wav", 10);
        WriteSilentWav(folder / "ui" / "open.wav", 10);
        WriteSilentWav(folder / "music" / "theme.wav", 10);
        WriteSilentWav(folder / "music" / "waves.wav", 10);
        // Not a sound, so it must stay out of the count of 4 that LoadClips returns.
        std::ofstream(folder / "notes.txt") << "not a sound";
    }

    // Read while the fixture is constructed, so the variable must already be set by then; a path
    // can't be built from a null pointer.
    std::filesystem::path folder = std::filesystem::path(std::getenv("PELLORAN_DATA_DIR")) / "sounds";
    LogCapture logs;
    std::unique_ptr<AudioDevice> device;
};

using Devices = ::testing::Types<SilentDevice, MixerDevice>;
class DeviceNames {
public:
    template <class T>
    static std::string GetName(int) {
        // Whatever isn't SilentDevice is called "Mixer", so a third device type needs a branch of
        // its own.
        return std::is_same_v<T, SilentDevice> ? "Silent" : "Mixer";
    }
};
// Each TYPED_TEST below runs once per device. The bodies write this-> because the base class
// depends on the type parameter, and its members aren't found without it.
TYPED_TEST_SUITE(AudioDeviceTest, Devices, DeviceNames);

}  // namespace

TYPED_TEST(AudioDeviceTest, ClipsAreNamedByTheirPathInsideTheFolder) {
    EXPECT_EQ(this->device->LoadClips(this->folder), 4);

    for (const char* name : {"click", "ui/open", "music/theme", "music/waves"}) {
        EXPECT_TRUE(this->device->HasClip(name)) << name;
    }
    EXPECT_FALSE(this->device->HasClip("notes"));
    // The bare file name isn't enough: the clip in the ui folder is known only as "ui/open".
    EXPECT_FALSE(this->device->HasClip("open"));
}

TYPED_TEST(AudioDeviceTest, ASecondFileOfTheSameNameIsReportedAndIgnored) {
    // Without their extensions both files are called "click", so the count stays at 4 instead of
    // rising to 5.
    std::filesystem::copy_file(this->folder / "click.wav", this->folder / "click.ogg");

    EXPECT_EQ(this->device->LoadClips(this->folder), 4);
    EXPECT_TRUE(this->logs.Contains(engine::log::Level::Warning, "Two sounds are named 'click'"));
}

TYPED_TEST(AudioDeviceTest, AMissingFolderLoadsNothingWithAWarning) {
    EXPECT_EQ(this->device->LoadClips(this->folder / "nowhere"), 0);
    EXPECT_TRUE(this->logs.Contains(engine::log::Level::Warning, "No sound folder"));
}

TYPED_TEST(AudioDeviceTest, UnknownClipsAreRefusedWithAWarning) {
    this->device->LoadClips(this->folder);
    // A loop is already running, so the test can tell that a refused PlayLoop leaves the current
    // track in place.
    this->device->PlayLoop(AudioGroup::Music, "music/theme", 1, 1, 0);

    const engine::Voice voice = this->device->PlayOneShot("missing", AudioGroup::Effects, 1, 1);
    this->device->PlayLoop(AudioGroup::Music, "missing", 1, 1, 0);

    EXPECT_EQ(voice, engine::Voice{});
    EXPECT_FALSE(this->device->IsPlaying(voice));
    EXPECT_EQ(this->device->LoopClip(AudioGroup::Music), "music/theme");
    EXPECT_TRUE(this->logs.Contains(engine::log::Level::Warning, "Unknown sound 'missing'"));
}

TYPED_TEST(AudioDeviceTest, EachGroupLoopsOneTrackThatIsReplacedOrStopped) {
    this->device->LoadClips(this->folder);

    this->device->PlayLoop(AudioGroup::Music, "music/theme", 0.8f, 1, 1);
    this->device->PlayLoop(AudioGroup::Ambience, "music/waves", 0.5f, 1, 0);
    EXPECT_EQ(this->device->LoopClip(AudioGroup::Music), "music/theme");
    EXPECT_EQ(this->device->LoopClip(AudioGroup::Ambience), "music/waves");
    EXPECT_EQ(this->device->LoopClip(AudioGroup::Effects), "");

    // No time passes between a call and its check, so LoopClip must give the new track, or nothing
    // after StopLoop, at once, even when the last argument isn't zero.
    this->device->PlayLoop(AudioGroup::Music, "music/waves", 0.8f, 1, 0.5f);
    EXPECT_EQ(this->device->LoopClip(AudioGroup::Music), "music/waves");

    this->device->StopLoop(AudioGroup::Music, 0.2f);
    EXPECT_EQ(this->device->LoopClip(AudioGroup::Music), "");
    EXPECT_EQ(this->device->LoopClip(AudioGroup::Ambience), "music/waves");
}

TYPED_TEST(AudioDeviceTest, VolumesStayWithinSilenceAndFull) {
    struct Case {
        float set;
        float kept;
    };
    for (const Case c : {Case{0.25f, 0.25f}, Case{1.7f, 1}, Case{-0.3f, 0}, Case{0, 0}}) {
        this->device->SetGroupVolume(AudioGroup::Effects, c.set);
        this->device->SetMasterVolume(c.set);
        EXPECT_FLOAT_EQ(this->device->GroupVolume(AudioGroup::Effects), c.kept) << c.set;
        EXPECT_FLOAT_EQ(this->device->MasterVolume(), c.kept) << c.set;
    }
    // Only the Effects group was set, so Music must still be at its full starting volume.
    EXPECT_FLOAT_EQ(this->device->GroupVolume(AudioGroup::Music), 1);
}

class MixerTest : public AudioDeviceTest<MixerDevice> {};

TEST_F(MixerTest, OneShotsPlayUntilStoppedEvenWhenMoreThanTheMixerHadChannelsFor) {
    device->LoadClips(folder);
    std::vector<engine::Voice> voices;
    for (int i = 0; i < 40; ++i) voices.push_back(device->PlayOneShot("click", AudioGroup::Effects, 0.5f, 1));

    for (const engine::Voice voice : voices) EXPECT_TRUE(device->IsPlaying(voice));

    // Stopping one of 40 voices of the same clip must leave its neighbour playing, so a voice
    // stands for one playback and not for the clip.
    device->Stop(voices[3]);
    EXPECT_FALSE(device->IsPlaying(voices[3]));
    EXPECT_TRUE(device->IsPlaying(voices[4]));
}

TEST_F(MixerTest, AClipThatCannotBeDecodedIsReportedOnce) {
    // Written before LoadClips so that the folder scan meets it. Loading and both plays together
    // may log the failure only once.
    std::ofstream(folder / "broken.wav") << "not a wave";
    device->LoadClips(folder);

    device->PlayOneShot("broken", AudioGroup::Effects, 1, 1);
    device->PlayOneShot("broken", AudioGroup::Effects, 1, 1);

    const auto reports = std::count_if(logs.Lines().begin(), logs.Lines().end(), [](const auto& line) {
        return line.text.find("Can't decode") != std::string::npos;
    });
    EXPECT_EQ(reports, 1);
}

TEST(AudioAccessTest, TheSilentDeviceIsCurrentUntilADeviceIsInstalled) {
    EXPECT_FALSE(engine::Audio::Current().IsAudible());
    // Lives on the stack, so it has to be uninstalled before the test returns. Its volume of 0.3
    // tells it apart from the default device, which is at 1.
    engine::NullAudio installed;
    installed.SetMasterVolume(0.3f);

    engine::Audio::Install(&installed);
    EXPECT_FLOAT_EQ(engine::Audio::Current().MasterVolume(), 0.3f);

    engine::Audio::Install(nullptr);
    EXPECT_FLOAT_EQ(engine::Audio::Current().MasterVolume(), 1);
}

TEST(DecibelTest, LevelsBecomeGainsAndTheMuteLevelIsSilence) {
    struct Case {
        float decibels;
        float gain;
    };
    // The gains follow 10^(dB/20): -20 dB gives 0.1 and -6.0206 dB gives 0.5. From -80 dB down the
    // expected gain is plain 0, negative infinity included.
    for (const Case c : {Case{0, 1}, Case{-6.0206f, 0.5f}, Case{-20, 0.1f}, Case{-80, 0}, Case{-200, 0},
                         Case{-std::numeric_limits<float>::infinity(), 0}}) {
        EXPECT_NEAR(engine::GainFromDecibels(c.decibels), c.gain, 1e-4f) << c.decibels;
    }
}
