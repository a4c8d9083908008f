#include <gtest/gtest.h>

#include "core/App.h"
#include "core/Player.h"
#include "engine/ui/Text.h"
#include "presentation/screens/UIOfflineIncomePopup.h"
#include "presentation/ui/MButton.h"
#include "presentation/ui/UiBuilder.h"
#include "presentation/windows/WindowManager.h"
#include "tests/presentation/ScreenPanelTest.h"

namespace {

// The welcome-back popup of the shipped game in a running window manager; no video is ready.
class ScreenOfflineIncomeTest : public ScreenPanelTest {
protected:
    ScreenOfflineIncomeTest() {
        MButton::IsVideoReady = [] { return false; };
        popup = &BuildOfflineIncomePopup(windows);
        StartWindowManager();
        Open(WindowID::OfflineIncomePopup);
    }
    ~ScreenOfflineIncomeTest() override { MButton::IsVideoReady = nullptr; }

    UIOfflineIncomePopup* popup = nullptr;
};

TEST_F(ScreenOfflineIncomeTest, ThePopupShowsItsTextsAndTheWaitingAmount) {
    EXPECT_EQ(popup->txtHeader->DisplayedText(), "Offline Income");
    EXPECT_FALSE(popup->txtDescription->text.empty());
    EXPECT_NE(popup->txtAmount->DisplayedText().find('0'), std::string::npos);
    EXPECT_EQ(popup->btnBoost->txtValue->text.rfind("<sprite=3> ", 0), 0u);
}

TEST_F(ScreenOfflineIncomeTest, WithoutAVideoTheBoostWaitsAndCollectClosesThePopup) {
    EXPECT_FALSE(popup->btnBoost->Interactable());

    Tap(popup->btnCollect->Owner());
    StepSeconds(1);

    EXPECT_FALSE(manager->IsOpened(WindowID::OfflineIncomePopup));
    EXPECT_FALSE(popup->Owner().ActiveSelf());
}

}  // namespace
