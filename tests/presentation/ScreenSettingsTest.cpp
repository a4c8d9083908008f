/*
 * Opens the settings popup in a headless scene, works it by taps and drags, and checks after each
 * action what the popup shows, what the key-value store holds and what the rest of the game now
 * does. The fixture builds the popup, starts the window manager and opens the window, so a test
 * body begins with the popup on screen. Stored values are read back with a fallback of -1, which
 * differs from each expected value, so a key that was not written fails the check. A second
 * fixture adds a save manager for the export and import buttons.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/Events.h"
#include "core/NumberUtils.h"
#include "core/SaveManager.h"
#include "core/save/SaveTransfer.h"
#include "engine/Application.h"
#include "engine/KeyValueStore.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/audio/AudioWrapper.h"
#include "presentation/screens/PlayerInfo.h"
#include "presentation/screens/SettingsPopup.h"
#include "presentation/ui/Accessibility.h"
#include "presentation/ui/MButton.h"
#include "presentation/ui/UICurrencyWidget.h"
#include "presentation/ui/UiBuilder.h"
#include "presentation/windows/WindowManager.h"
#include "services/community/ProgramLauncher.h"
#include "services/consent/GDRPConsent.h"
#include "tests/presentation/ScreenPanelTest.h"

namespace {

// The shipped game's settings popup, open, with a desktop that records the programs it is asked to start.
class ScreenSettingsTest : public ScreenPanelTest {
protected:
    // The launcher is replaced before anything can be tapped, so a community button adds an entry
    // to the list instead of starting a program. Returning true tells the caller that the start
    // succeeded.
    ScreenSettingsTest() {
        ProgramLauncher::Replace([this](const std::vector<std::string>& arguments) {
            started.push_back(arguments);
            return true;
        });
        popup = &BuildSettingsPopup(windows);
        StartWindowManager();
        Open(WindowID::Settings);
    }
    // The replacement captures this fixture, so it has to go before the list it writes to is
    // destroyed.
    ~ScreenSettingsTest() override { ProgramLauncher::Replace(nullptr); }

    // One entry for each start asked for, holding its whole argument list; the last argument is
    // the one that carries the page.
    std::vector<std::vector<std::string>> started;
    UISettingsPopup* popup = nullptr;
};

TEST_F(ScreenSettingsTest, AFreshInstallShowsEverySliderAtHalf) {
    for (const engine::Slider* slider :
         {popup->musicSlider.Get(), popup->soundsSlider.Get(), popup->ambientSlider.Get()}) {
        ASSERT_NE(slider, nullptr);
        EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
    }
}

// The constructor has already opened the popup, so the test closes it, gives the closing a second
// to finish, and writes the store while no slider is on screen. At the next opening 0.8 is shown
// as it is, 7 is held at 1, and the music slider, whose key was not written, stays at 0.5.
TEST_F(ScreenSettingsTest, ASliderShowsItsStoredPositionWhenThePopupOpens) {
    manager->Close(WindowID::Settings, true);
    StepSeconds(1);
    engine::KeyValueStore::SetFloat(UISettingsPopup::kSoundKey, 0.8f);
    engine::KeyValueStore::SetFloat(UISettingsPopup::kAmbientKey, 7);

    Open(WindowID::Settings);

    EXPECT_FLOAT_EQ(popup->soundsSlider->Value(), 0.8f);
    EXPECT_FLOAT_EQ(popup->ambientSlider->Value(), 1) << "a position out of range stands at the end";
    EXPECT_FLOAT_EQ(popup->musicSlider->Value(), 0.5f);
}

// One drag goes through a press at 10% of the track, a move to 75% and a release at 150%, and the
// release is held at 1. Two keys are written: the slider position (1) under the popup's key and
// the channel level (0 dB, as 20 * log10(1) = 0) under the audio manager's key.
TEST_F(ScreenSettingsTest, DraggingASliderStoresItsPositionAndSetsItsChannelInDecibels) {
    auto& audioObject = engine::SceneManager::CreateObject("AudioManager");
    audioObject.AddComponent<AudioWrapper>();
    App::Audio = &audioObject.AddComponent<AudioManager>();
    const engine::Rect track = engine::RectTransform::PlacementOf(popup->musicSlider->Owner()).rect;
    const float y = track.y + track.height / 2;

    Press({track.x + track.width * 0.1f, y});
    EXPECT_TRUE(popup->musicSlider->IsDragging());
    // The move has to carry the id of the finger that is already down, or the slider would not
    // follow it.
    engine::Input::FingerMove(1, {track.x + track.width * 0.75f, y});
    Step();
    EXPECT_NEAR(popup->musicSlider->Value(), 0.75f, 0.01f);
    // Past the end of the track the slider stays at its end.
    Release({track.x + track.width * 1.5f, y});

    EXPECT_FLOAT_EQ(popup->musicSlider->Value(), 1);
    EXPECT_FLOAT_EQ(engine::KeyValueStore::GetFloat(UISettingsPopup::kMusicKey, -1), 1);
    EXPECT_FLOAT_EQ(AudioManager::Instance()->MusicVolume(), 0);
    EXPECT_FLOAT_EQ(engine::KeyValueStore::GetFloat(AudioManager::kMusicVolumeKey, -1), 0);
    // A half slider would give -6.0206, which this comparison tells apart from -6. The exact -6
    // therefore shows that the sound channel still has the audio manager's own level and was not
    // rewritten from its slider.
    EXPECT_FLOAT_EQ(AudioManager::Instance()->SoundVolume(), -6) << "the other channels stay";

    const engine::Rect sounds = engine::RectTransform::PlacementOf(popup->soundsSlider->Owner()).rect;
    Press({sounds.x, sounds.y + sounds.height / 2});
    // The finger lifts 50 pixels left of the track, so the position is held at 0. Zero has no
    // logarithm and gives the mute level instead.
    Release({sounds.x - 50, sounds.y + sounds.height / 2});
    EXPECT_FLOAT_EQ(popup->soundsSlider->Value(), 0);
    EXPECT_FLOAT_EQ(AudioManager::Instance()->SoundVolume(), AudioManager::kMuteDecibels);
    // The pointer is global while the component belongs to this test's scene, so it is cleared
    // before the next test can see it. The checks above are EXPECTs, which let the body run on to
    // this line when one fails.
    App::Audio = nullptr;
}

// Traced through 20 * log10(position): 0.5 gives -6.0206 and 0.1 gives -20. 1e-5 would give -100
// and is held at -80. Zero, a negative position and NaN have no usable logarithm and also give
// -80, while 2 is held at 1 and gives 0, so a slider never amplifies.
TEST(SettingsDecibelsTest, ASliderPositionIsTwentyTimesItsLogarithmDownToTheMuteLevel) {
    struct Case {
        float slider;
        float decibels;
    };
    for (const Case c : {Case{1, 0}, Case{0.5f, -6.0206f}, Case{0.1f, -20}, Case{1e-5f, -80}, Case{0, -80},
                         Case{-1, -80}, Case{2, 0}, Case{std::nanf(""), -80}}) {
        EXPECT_NEAR(UISettingsPopup::Decibels(c.slider), c.decibels, 1e-3) << c.slider;
    }
}

TEST_F(ScreenSettingsTest, TheConsentIsRefusedUntilThePlayerAllowsIt) {
    EXPECT_EQ(popup->btnConsent->Value(), "Refused");

    Tap(popup->btnConsent->Owner());

    EXPECT_TRUE(GDRPConsent::Value());
    EXPECT_EQ(popup->btnConsent->Value(), "Allowed");
}

TEST_F(ScreenSettingsTest, TheCommunityButtonsOpenTheirPagesAndOkCloses) {
    Tap(popup->btnForum->Owner());
    Tap(popup->btnChat->Owner());

    // An ASSERT, because the next lines index both entries and would read past the end of a
    // shorter list.
    ASSERT_EQ(started.size(), 2u);
    EXPECT_NE(started[0], started[1]);
    EXPECT_NE(started[0].back().find("http"), std::string::npos) << started[0].back();

    Tap(popup->btnClose->Owner());
    StepSeconds(1);

    EXPECT_FALSE(manager->IsOpened(WindowID::Settings));
}

// The bonus is the multiplier's gain over 1, in percent: 2.5 shows (2.5 - 1) * 100 = 150%, and a
// new player's shows 0%.
TEST_F(ScreenSettingsTest, TheProfileCardShowsThePrestigeLevelAndItsLastingBonus) {
    auto* info = popup->Owner().GetComponentInChildren<UIPlayerInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->txtPrestige->DisplayedText(), "Prestige 1");
    EXPECT_EQ(info->txtBonus->DisplayedText(), "Prestige Bonus: 0%");

    // The fields are written directly, which tells nobody, so the event has to be raised by hand
    // for the card to read them again.
    player->prestige.level = 2;
    player->prestige.multiplier = 2.5;
    Events::OnPrestigeUpgraded.Raise();
    Step();

    EXPECT_EQ(info->txtPrestige->DisplayedText(), "Prestige 2");
    EXPECT_EQ(info->txtBonus->DisplayedText(), "Prestige Bonus: 150%");
}

// Each tap moves one step round the cycle letters, scientific, engineering, and the button shows a
// sample amount in the notation just chosen. The counter holds that same amount, 15,200,000, so
// one expected text serves both. The third tap also brings the shared notation back to letters,
// where the test began.
TEST_F(ScreenSettingsTest, NumbersCycleTheNotationOfEveryAmountOnScreenAtOnce) {
    auto& counter = ui::Label(canvas, "Counter", ui::Centered({400, 80}), "", 40, {});
    auto& widget = counter.Owner().AddComponent<UICurrencyWidget>();
    widget.textField = &counter;
    widget.Show(15'200'000);
    ASSERT_EQ(counter.text, "15.2M");

    // Inside this body the name hides the fixture's Step(), so the frames are advanced by Tap.
    struct Step {
        const char* shown;
        NumberUtils::Notation stored;
    };
    for (const Step step : {Step{"1.52e7", NumberUtils::Notation::Scientific},
                            Step{"15.2e6", NumberUtils::Notation::Engineering},
                            Step{"15.2M", NumberUtils::Notation::Letters}}) {
        Tap(popup->btnNumbers->Owner());

        EXPECT_EQ(popup->btnNumbers->Value(), step.shown);
        EXPECT_EQ(counter.text, step.shown) << "the counter follows without a change of amount";
        EXPECT_EQ(engine::KeyValueStore::GetInt(NumberUtils::kNotationKey, -1),
                  static_cast<int>(step.stored));
    }
}

// The page button names the page it leads to, not the one on show, so it reads General while the
// accessibility page is open. Both pages belong to one popup, and exactly one of them is active at
// a time.
TEST_F(ScreenSettingsTest, TheAccessibilityPageStepsEachChoiceStoresItAndShowsItAgainAtTheNextOpening) {
    ASSERT_TRUE(popup->generalPage->ActiveSelf());
    Tap(popup->btnPage->Owner());
    ASSERT_TRUE(popup->accessibilityPage->ActiveSelf());
    EXPECT_FALSE(popup->generalPage->ActiveSelf());
    EXPECT_EQ(popup->btnPage->Value(), "General");

    struct Step {
        const char* shown;
        accessibility::TextSize stored;
        float scale;
    };
    using enum accessibility::TextSize;
    // Starting from Normal, three taps go through Large and Largest and come round to Normal
    // again, each setting the global text scale at once.
    for (const Step step :
         {Step{"Large", Large, 1.2f}, Step{"Largest", Largest, 1.45f}, Step{"Normal", Normal, 1}}) {
        Tap(popup->btnTextSize->Owner());
        EXPECT_EQ(popup->btnTextSize->Value(), step.shown);
        EXPECT_EQ(engine::KeyValueStore::GetInt(accessibility::kTextSizeKey, -1),
                  static_cast<int>(step.stored));
        EXPECT_FLOAT_EQ(engine::Text::SizeScale(), step.scale) << "every label takes the size at once";
    }
    // A fourth tap moves the size from Normal to Large, so that all three choices differ from
    // their defaults when they are read back below.
    Tap(popup->btnTextSize->Owner());
    Tap(popup->btnColours->Owner());
    Tap(popup->btnMotion->Owner());
    EXPECT_EQ(popup->btnColours->Value(), "Colour-safe");
    EXPECT_EQ(popup->btnMotion->Value(), "Reduced");
    EXPECT_TRUE(accessibility::ColourSafe());
    EXPECT_TRUE(accessibility::ReducedMotion());

    // The choices are in the settings file for the next session, and the popup opens on its first page.
    manager->Close(WindowID::Settings, true);
    StepSeconds(1);
    // Dropping the loaded values makes the next read come from the file. The scale is put back to
    // 1 as well, so the 1.2 expected below can only come from the stored size.
    engine::KeyValueStore::Unload();
    engine::Text::SetSizeScale(1);
    accessibility::ApplyStoredTextSize();
    Open(WindowID::Settings);
    EXPECT_FLOAT_EQ(engine::Text::SizeScale(), 1.2f);
    EXPECT_TRUE(popup->generalPage->ActiveSelf());
    Tap(popup->btnPage->Owner());
    EXPECT_EQ(popup->btnTextSize->Value(), "Large");
    EXPECT_EQ(popup->btnColours->Value(), "Colour-safe");
    EXPECT_EQ(popup->btnMotion->Value(), "Reduced");
}

// The settings popup of a game whose save manager keeps the player.
class ScreenSettingsSaveTest : public ScreenSettingsTest {
protected:
    // The base constructor has already opened the popup by now, so the save manager appears while
    // the popup is on screen.
    ScreenSettingsSaveTest() {
        saves = &engine::SceneManager::CreateObject("Saves").AddComponent<SaveManager>();
        App::SaveManager = saves;
    }
    // The component belongs to the scene, so only the global pointer is cleared here.
    ~ScreenSettingsSaveTest() override { App::SaveManager = nullptr; }

    std::string Notice() const { return popup->notice->text; }

    SaveManager* saves = nullptr;
};

// Exports with 4321 coins, then lowers the live amount to 7 before importing, so that finding 4321
// afterwards proves the imported text was loaded and not the running game's state.
TEST_F(ScreenSettingsSaveTest, AnExportedSaveImportedThroughTheButtonsIsPlayedAtTheNextStart) {
    constexpr uint64_t coins = 638400000000002001;
    player->inventory.SetAmount(coins, 4321);

    Tap(popup->btnExport->Owner());

    EXPECT_EQ(Notice(), "Save copied");
    EXPECT_TRUE(engine::Application::ClipboardText().starts_with(save_transfer::kPrefix));

    player->inventory.SetAmount(coins, 7);
    Tap(popup->btnImport->Owner());

    EXPECT_NE(Notice().find("closes"), std::string::npos) << Notice();
    EXPECT_FALSE(engine->QuitRequested()) << "the player reads the notice first";
    // Half a second beyond the delay, so that the quit falls inside the wait whatever the frame
    // length adds.
    StepSeconds(UISettingsPopup::kQuitAfterImportSeconds + 0.5f);
    EXPECT_TRUE(engine->QuitRequested());

    // A second save manager plays the part of the next start. The amount is read through
    // App::Player, the player that the load leaves in place, and not through the fixture's own
    // pointer.
    auto& restarted = engine::SceneManager::CreateObject("Restarted").AddComponent<SaveManager>();
    restarted.Load();
    EXPECT_EQ(App::Player->inventory.GetAmount(coins), 4321);
}

// A refusal and a success both write a notice, so the word that announces the closing is what
// tells them apart. Each pass waits out the full quit delay, since a quit scheduled by mistake
// would show only then, and ends with a save, which has to work still after a refused import.
TEST_F(ScreenSettingsSaveTest, ABadTextOnTheClipboardIsRefusedWithItsReasonAndTheGameGoesOn) {
    for (const char* bad : {"", "hello", "PELLORAN-SAVE:garbage"}) {
        engine::Application::SetClipboardText(bad);

        Tap(popup->btnImport->Owner());

        EXPECT_FALSE(Notice().empty()) << bad;
        EXPECT_EQ(Notice().find("closes"), std::string::npos) << bad;
        StepSeconds(UISettingsPopup::kQuitAfterImportSeconds + 0.5f);
        EXPECT_FALSE(engine->QuitRequested()) << bad;
        EXPECT_TRUE(saves->Save()) << bad;
    }
}

}  // namespace
