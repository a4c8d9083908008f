#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/App.h"
#include "core/Events.h"
#include "engine/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "presentation/screens/PlayerInfo.h"
#include "presentation/screens/SettingsPopup.h"
#include "presentation/ui/MButton.h"
#include "presentation/ui/UiBuilder.h"
#include "presentation/windows/WindowManager.h"
#include "services/community/ProgramLauncher.h"
#include "services/consent/GDRPConsent.h"
#include "tests/presentation/ScreenPanelTest.h"

namespace {

// The shipped game's settings popup, open, with a desktop that records the programs it is asked to start.
class ScreenSettingsTest : public ScreenPanelTest {
protected:
    ScreenSettingsTest() {
        ProgramLauncher::Replace([this](const std::vector<std::string>& arguments) {
            started.push_back(arguments);
            return true;
        });
        popup = &BuildSettingsPopup(windows);
        StartWindowManager();
        Open(WindowID::Settings);
    }
    ~ScreenSettingsTest() override { ProgramLauncher::Replace(nullptr); }

    std::vector<std::vector<std::string>> started;
    UISettingsPopup* popup = nullptr;
};

TEST_F(ScreenSettingsTest, MusicAndSoundSwitchOffAndBackOnThroughTheStore) {
    EXPECT_EQ(popup->btnMusic->Value(), "On");
    EXPECT_EQ(popup->btnSound->Value(), "On");

    Tap(popup->btnMusic->Owner());

    EXPECT_EQ(popup->btnMusic->Value(), "Off");
    EXPECT_FLOAT_EQ(engine::KeyValueStore::GetFloat(UISettingsPopup::kMusicKey, -1), 0);
    EXPECT_EQ(popup->btnSound->Value(), "On");

    Tap(popup->btnMusic->Owner());

    EXPECT_EQ(popup->btnMusic->Value(), "On");
    EXPECT_FLOAT_EQ(engine::KeyValueStore::GetFloat(UISettingsPopup::kMusicKey, -1),
                    UISettingsPopup::kDefaultVolume);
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

    ASSERT_EQ(started.size(), 2u);
    EXPECT_NE(started[0], started[1]);
    EXPECT_NE(started[0].back().find("http"), std::string::npos) << started[0].back();

    Tap(popup->btnClose->Owner());
    StepSeconds(1);

    EXPECT_FALSE(manager->IsOpened(WindowID::Settings));
}

TEST_F(ScreenSettingsTest, TheProfileCardShowsThePrestigeLevelAndItsLastingBonus) {
    auto* info = popup->Owner().GetComponentInChildren<UIPlayerInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->txtPrestige->DisplayedText(), "Prestige 1");
    EXPECT_EQ(info->txtBonus->DisplayedText(), "Prestige Bonus: 0%");

    player->prestige.level = 2;
    player->prestige.multiplier = 2.5;
    Events::OnPrestigeUpgraded.Raise();
    Step();

    EXPECT_EQ(info->txtPrestige->DisplayedText(), "Prestige 2");
    EXPECT_EQ(info->txtBonus->DisplayedText(), "Prestige Bonus: 150%");
}

}  // namespace
