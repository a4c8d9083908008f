/*
 * Checks that the buttons on the main screen open their windows, light up while those are open,
 * and go dark once they close. The fixture fills the hub, builds the screen with its windows and
 * starts the window manager. One test runs once per button from a table of names and window ids;
 * two more follow a button through opening and closing. After each tap a simulated second passes
 * before the state is read.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/GM.h"
#include "core/config/ConfigManager.h"
#include "core/config/GameConfig.h"
#include "presentation/mainscreen/MainScreen.h"
#include "presentation/ui/UIMainMenuButton.h"
#include "tests/presentation/ScreenPanelTest.h"

namespace {

struct Opener {
    const char* name;
    WindowID window;
};
// GoogleTest finds this overload by argument lookup and prints the name in failure messages in
// place of the raw bytes of the struct.
void PrintTo(const Opener& opener, std::ostream* out) {
    *out << opener.name;
}

// The whole main screen of the shipped game with its windows under a running window manager, for a new
// player whose day is settled.
class ScreenMainOpenersTest : public ScreenPanelTest, public ::testing::WithParamInterface<Opener> {
protected:
    ScreenMainOpenersTest() {
        const GameConfig* game = App::Configs->Get<GameConfig>();
        auto& hub = engine::SceneManager::CreateObject("GM").AddComponent<GM>();
        hub.softCurrencyConfig = game->softCurrency.Get();
        hub.hardCurrencyConfig = game->hardCurrency.Get();
        player->GlobalResetTimestamp();
        screen = BuildMainScreen(canvas, windows, game);
        StartWindowManager();
        // The openers pop in.
        StepSeconds(1);
    }

    // Looks at the two openers outside the menu first, each checked for null before its window id
    // is read, and then searches the menu. Returns null when no opener leads to the window.
    UIMainMenuButton* OpenerOf(WindowID window) const {
        if (screen.settings && screen.settings->windowID == window) return screen.settings;
        if (screen.offlineStorage && screen.offlineStorage->windowID == window) return screen.offlineStorage;
        for (UIMainMenuButton* button : screen.menu) {
            if (button->windowID == window) return button;
        }
        return nullptr;
    }

    MainScreen screen;
};

TEST_P(ScreenMainOpenersTest, ATapOnTheOpenerOpensItsWindowAndLightsTheOpenerUp) {
    const WindowID window = GetParam().window;
    UIMainMenuButton* opener = OpenerOf(window);
    ASSERT_NE(opener, nullptr);

    Tap(opener->Owner());
    StepSeconds(1);

    EXPECT_TRUE(manager->IsOpened(window));
    EXPECT_TRUE(opener->Active());
}

// The name generator turns each entry's name into the test's suffix, such as "/Ships", so names
// must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Openers, ScreenMainOpenersTest,
    ::testing::Values(Opener{"Upgrades", WindowID::Upgrades}, Opener{"Settings", WindowID::Settings},
                      Opener{"OfflineStorage", WindowID::OfflineIncomeStorage},
                      Opener{"Ships", WindowID::Expeditions}, Opener{"Research", WindowID::ResearchPanel},
                      Opener{"Skills", WindowID::SkillsPanel}, Opener{"Quests", WindowID::Quests},
                      Opener{"Shop", WindowID::ShopPanel}),
    [](const auto& param) { return std::string(param.param.name); });

// As a plain TEST_F on a parameterized fixture it has no parameter, so it must not call
// GetParam().
TEST_F(ScreenMainOpenersTest, ASecondTapOnShipsClosesTheDockAndPutsTheLightOut) {
    UIMainMenuButton& ships = *OpenerOf(WindowID::Expeditions);
    Tap(ships.Owner());
    StepSeconds(1);

    Tap(ships.Owner());
    StepSeconds(1);

    EXPECT_FALSE(manager->IsOpened(WindowID::Expeditions));
    EXPECT_FALSE(ships.Active());
}

TEST_F(ScreenMainOpenersTest, TheUpgradesButtonTurnsTheBuildingsUpgradePanelsOnUntilDone) {
    Tap(OpenerOf(WindowID::Upgrades)->Owner());
    StepSeconds(1);
    ASSERT_TRUE(manager->IsOpened(WindowID::BuildingUpgrade));

    // The button is found by object names, so renaming "UpgradeMode" or "Done" in the screen would
    // break this lookup. One tap on it must close both windows and put out the opener's light.
    Tap(*windows.FindChild("UpgradeMode")->FindChild("Done"));
    StepSeconds(1);

    EXPECT_FALSE(manager->IsOpened(WindowID::Upgrades));
    EXPECT_FALSE(manager->IsOpened(WindowID::BuildingUpgrade));
    EXPECT_FALSE(OpenerOf(WindowID::Upgrades)->Active());
}

}  // namespace
