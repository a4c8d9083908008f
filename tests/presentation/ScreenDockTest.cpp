#include <gtest/gtest.h>

#include "core/GM.h"
#include "core/config/ConfigManager.h"
#include "core/config/GameConfig.h"
#include "engine/ui/Text.h"
#include "presentation/screens/DockPanel.h"
#include "presentation/screens/UINoCurrencyPopup.h"
#include "presentation/ui/MButton.h"
#include "tests/presentation/ScreenPanelTest.h"

namespace {

constexpr uint64_t kGems = 638400000000002002;
constexpr uint64_t kReefFishing = 638400000000014101;
constexpr uint64_t kRaft = 638400000000014001;

// The expeditions window of the shipped game for a player whose raft waits in port; reef fishing is the
// shortest expedition.
class ScreenDockTest : public ScreenPanelTest {
protected:
    ScreenDockTest() : dock(BuildDockPanel(windows)) {
        const GameConfig* game = App::Configs->Get<GameConfig>();
        GM& hub = engine::SceneManager::CreateObject("GM").AddComponent<GM>();
        hub.softCurrencyConfig = game->softCurrency.Get();
        hub.hardCurrencyConfig = game->hardCurrency.Get();
        BuildNoCurrencyPopup(windows);
        StartWindowManager();
        player->GlobalResetTimestamp();
        player->ships.AddNewShip(kRaft);
    }

    UIExpeditionSlot& First() { return *dock.list->slots.front(); }

    UIDockComponent& dock;
};

TEST_F(ScreenDockTest, StartSendsTheRaftAndWithoutGemsTheSkipOpensTheNotEnoughPopup) {
    player->inventory.SetAmount(kGems, 0);
    Open(WindowID::Expeditions);
    ASSERT_EQ(First().itemID, kReefFishing);
    EXPECT_EQ(First().txtTitle->DisplayedText(), "Reef Fishing");
    EXPECT_EQ(First().btnAction->Value(), "Start");

    Tap(First().btnAction->Owner());
    Step();
    ASSERT_EQ(player->expeditions.data.Find(kReefFishing)->state, ExpeditionState::InProgress);
    EXPECT_EQ(First().btnAction->Value().rfind("Skip <sprite=2>", 0), 0u);

    Tap(First().btnAction->Owner());
    StepSeconds(1);

    EXPECT_TRUE(manager->IsOpened(WindowID::NoCurrency));
    EXPECT_EQ(player->expeditions.data.Find(kReefFishing)->state, ExpeditionState::InProgress);
}

TEST_F(ScreenDockTest, ASkipForGemsEndsTheRunAndClaimBringsTheShipHome) {
    player->inventory.SetAmount(kGems, 1000);
    Open(WindowID::Expeditions);
    Tap(First().btnAction->Owner());
    Step();

    Tap(First().btnAction->Owner());
    StepSeconds(1);
    // The check the game runs twice a second.
    player->expeditions.CheckEnded();
    ASSERT_EQ(First().btnAction->Value(), "Claim");
    EXPECT_EQ(First().txtTime->DisplayedText(), "Expedition Complete");
    EXPECT_LT(Held(kGems), 1000);

    Tap(First().btnAction->Owner());
    StepSeconds(1);
    EXPECT_EQ(player->expeditions.data.Find(kReefFishing)->state, ExpeditionState::Completed);
    EXPECT_EQ(dock.txtExperience->DisplayedText(), "20/100") << "the docks take twice the 10 of reef fishing";
}

}  // namespace
