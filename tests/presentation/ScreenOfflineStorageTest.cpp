/*
 * Checks the panel where the player pays for the offline storage in daily instalments. The fixture
 * initialises the storage, builds the panel and opens it; the tests set what the player holds, tap
 * the pay button and compare the storage, the inventory and the texts shown.
 */
#include <gtest/gtest.h>

#include "core/App.h"
#include "core/Events.h"
#include "core/IntExtensions.h"
#include "core/Player.h"
#include "economy/offline/OfflineIncome.h"
#include "engine/ui/Text.h"
#include "presentation/screens/OfflineStoragePanel.h"
#include "presentation/screens/UINoCurrencyPopup.h"
#include "presentation/ui/MButton.h"
#include "presentation/ui/UiBuilder.h"
#include "presentation/windows/WindowManager.h"
#include "tests/presentation/ScreenPanelTest.h"

namespace {

// The shipped game's offline storage panel at its first stage in a running window manager, beside the
// missing-currency popup.
class ScreenOfflineStorageTest : public ScreenPanelTest {
protected:
    ScreenOfflineStorageTest() {
        player->offlineIncome.Initialize();
        panel = &BuildOfflineStoragePanel(windows);
        // Built before the manager starts, so that it is among the windows the manager can open
        // when a payment is refused.
        BuildNoCurrencyPopup(windows);
        StartWindowManager();
        Open(WindowID::OfflineIncomeStorage);
    }

    OfflineIncome& Storage() { return player->offlineIncome; }
    // Read from the next stage at each call, so it may be used only while there is one.
    uint64_t InstalmentCurrency() { return Storage().GetNextStage()->price.currency.id; }

    UIOfflineStoragePanel* panel = nullptr;
};

TEST_F(ScreenOfflineStorageTest, ThePanelShowsTheStagesAndTheInstalmentButton) {
    EXPECT_EQ(panel->txtLevel->DisplayedText(), "Level 1");
    EXPECT_FALSE(panel->txtCurrentStage->text.empty());
    EXPECT_FALSE(panel->txtNextStage->text.empty());
    EXPECT_EQ(panel->txtProgress->DisplayedText().rfind("0/", 0), 0u);
    EXPECT_EQ(panel->btnPay->Value().rfind("Upgrade", 0), 0u);
    EXPECT_TRUE(panel->btnPay->Interactable());
    EXPECT_TRUE(panel->treasures[0]->ActiveSelf());
    EXPECT_FALSE(panel->treasures[1]->ActiveSelf());
}

TEST_F(ScreenOfflineStorageTest, AnInstalmentIsPaidAndTheButtonWaitsForTheNextDay) {
    // Exactly one instalment, so a payment must leave the player with 0.
    player->inventory.SetAmount(InstalmentCurrency(), Storage().AmountToPay());

    Tap(panel->btnPay->Owner());
    StepSeconds(1);
    // The heartbeat and the frame after it bring the button's countdown up to date before it is
    // compared.
    Events::OnEverySecond.Raise();
    Step();

    EXPECT_DOUBLE_EQ(Storage().currencyPaid, Storage().AmountToPay());
    EXPECT_DOUBLE_EQ(player->inventory.GetAmount(InstalmentCurrency()), 0);
    // Looks at the start only: "10/100" would pass, although it contains "0/" further on.
    EXPECT_EQ(panel->txtProgress->DisplayedText().rfind("0/", 0), std::string::npos);
    EXPECT_FALSE(panel->btnPay->Interactable());
    // The clock stands still between the last frame and this line, so both sides give the same
    // time left.
    EXPECT_EQ(panel->btnPay->txtValue->DisplayedText(), IntExtensions::Time(Storage().TimeleftTillNextPay()));
}

TEST_F(ScreenOfflineStorageTest, WithoutTheMaterialsTheInstalmentOpensTheMissingCurrencyPopup) {
    player->inventory.SetAmount(InstalmentCurrency(), 0);

    Tap(panel->btnPay->Owner());
    StepSeconds(1);

    // A refused instalment must leave nothing part-paid.
    EXPECT_DOUBLE_EQ(Storage().currencyPaid, 0);
    EXPECT_TRUE(manager->IsOpened(WindowID::NoCurrency));
}

}  // namespace
