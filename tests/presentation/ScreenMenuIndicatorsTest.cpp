#include <gtest/gtest.h>

#include "activities/minirewards/MiniRewardType.h"
#include "core/App.h"
#include "core/Events.h"
#include "core/GM.h"
#include "core/Player.h"
#include "core/config/ConfigManager.h"
#include "core/config/GameConfig.h"
#include "engine/SceneObject.h"
#include "presentation/mainscreen/MainScreen.h"
#include "presentation/ui/UIMainMenuButton.h"
#include "presentation/ui/UiBuilder.h"
#include "tests/presentation/UiCanvasTest.h"
#include "tests/support/ShippedContentTest.h"

namespace {

constexpr uint64_t kFindChests = 638400000000015002;

// The main screen's menu of the shipped game for a new player, whose day is settled.
class ScreenMenuIndicatorsTest : public UiCanvasTest<ShippedContentTest> {
protected:
    ScreenMenuIndicatorsTest() {
        const GameConfig* game = App::Configs->Get<GameConfig>();
        auto& hub = engine::SceneManager::CreateObject("GM").AddComponent<GM>();
        hub.softCurrencyConfig = game->softCurrency.Get();
        hub.hardCurrencyConfig = game->hardCurrency.Get();
        player->GlobalResetTimestamp();
        screen = BuildMainScreen(canvas, ui::Stretch(canvas, "Windows"), game);
        Step();
    }

    bool DotShown(WindowID window) const {
        for (const UIMainMenuButton* button : screen.menu) {
            if (button->windowID == window) return button->Owner().FindChild("RedDot")->ActiveSelf();
        }
        ADD_FAILURE() << "no menu button opens window " << static_cast<int>(window);
        return false;
    }

    MainScreen screen;
};

TEST_F(ScreenMenuIndicatorsTest, ANewPlayerSeesNoRedDot) {
    for (const WindowID window : {WindowID::Upgrades, WindowID::ResearchPanel, WindowID::SkillsPanel,
                                  WindowID::Quests, WindowID::ShopPanel})
        EXPECT_FALSE(DotShown(window)) << static_cast<int>(window);
}

TEST_F(ScreenMenuIndicatorsTest, TheSkillsDotShowsWhileAPointWaits) {
    player->skills.AddSkillPoints(1);
    EXPECT_TRUE(DotShown(WindowID::SkillsPanel));

    player->skills.Unlock(638400000000012011);
    EXPECT_FALSE(DotShown(WindowID::SkillsPanel));
}

TEST_F(ScreenMenuIndicatorsTest, TheQuestsDotShowsOnTheHeartbeatAfterAQuestIsReachedAndGoesWithItsClaim) {
    for (int chest = 0; chest < 3; ++chest) Events::OnMiniRewardFound.Raise(MiniRewardType::Chest);
    Events::OnEverySecond.Raise();
    EXPECT_TRUE(DotShown(WindowID::Quests));

    player->quests.Claim(kFindChests);
    EXPECT_FALSE(DotShown(WindowID::Quests));
}

}  // namespace
