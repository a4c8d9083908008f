/*
 * Checks the popup that greets a returning player: its texts, its two buttons and its layout when
 * no building rows are listed. The fixture builds it under the shared windows object, starts the
 * manager and opens it, so each test begins with the popup on screen.
 */
#include <gtest/gtest.h>

#include "core/App.h"
#include "core/Player.h"
#include "engine/ui/RectTransform.h"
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
        // Set before the popup is built, so the boost button never sees a video as ready.
        MButton::IsVideoReady = [] { return false; };
        popup = &BuildOfflineIncomePopup(windows);
        StartWindowManager();
        Open(WindowID::OfflineIncomePopup);
    }
    // The hook is static and would carry over into later tests.
    ~ScreenOfflineIncomeTest() override { MButton::IsVideoReady = nullptr; }

    UIOfflineIncomePopup* popup = nullptr;
};

TEST_F(ScreenOfflineIncomeTest, ThePopupShowsItsTextsAndTheWaitingAmount) {
    EXPECT_EQ(popup->txtHeader->DisplayedText(), "Offline Income");
    EXPECT_FALSE(popup->txtDescription->text.empty());
    EXPECT_NE(popup->txtAmount->DisplayedText().find('0'), std::string::npos);
    // Searching backwards from position 0 can match only at the start, so this asks for a prefix.
    EXPECT_EQ(popup->btnBoost->txtValue->text.rfind("<sprite=3> ", 0), 0u);
}

TEST_F(ScreenOfflineIncomeTest, WithoutAVideoTheBoostWaitsAndCollectClosesThePopup) {
    EXPECT_FALSE(popup->btnBoost->Interactable());

    Tap(popup->btnCollect->Owner());
    StepSeconds(1);

    EXPECT_FALSE(manager->IsOpened(WindowID::OfflineIncomePopup));
    EXPECT_FALSE(popup->Owner().ActiveSelf());
}

engine::Rect ScreenRectOf(const engine::SceneObject& object) {
    return object.GetComponent<engine::RectTransform>()->ScreenRect();
}

// Fully inside, edges included, with half a pixel for rounding.
bool Holds(const engine::Rect& outer, const engine::Rect& inner) {
    // With the outer edge at 100, an inner edge at 99.6 still passes and one at 99.4 does not.
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.x + inner.width <= outer.x + outer.width + 0.5f &&
           inner.y + inner.height <= outer.y + outer.height + 0.5f;
}

// A return with nothing to list by building: the popup closes up on the amount, its buttons still inside it.
TEST_F(ScreenOfflineIncomeTest, WithoutBuildingRowsThePopupEndsJustBelowItsButtons) {
    ASSERT_FALSE(popup->buildingsHeading->ActiveSelf());
    const engine::Rect panel = ScreenRectOf(*popup->Owner().FindChild("Panel"));
    const engine::Rect amount = ScreenRectOf(popup->txtAmount->Owner());
    const engine::Rect boost = ScreenRectOf(popup->btnBoost->Owner());
    const engine::Rect collect = ScreenRectOf(popup->btnCollect->Owner());

    EXPECT_TRUE(Holds(panel, boost));
    EXPECT_TRUE(Holds(panel, collect));
    // Screen y grows downwards, so this is the boost button's top less the amount's bottom: zero
    // when they touch, negative when they overlap.
    const float gapUnderTheAmount = boost.y - (amount.y + amount.height);
    EXPECT_GE(gapUnderTheAmount, 0) << "the boost button covers the amount";
    EXPECT_LT(gapUnderTheAmount, collect.height) << "empty parchment where the building rows would be";
}

}  // namespace
