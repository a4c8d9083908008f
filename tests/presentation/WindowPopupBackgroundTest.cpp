/*
 * Checks the dimming background behind popups: when it is active, where it stands among the
 * windows and what a tap on it closes. Position is read as sibling order under the windows root,
 * where a higher number is drawn in front. Opening or closing a popup moves the background to just
 * behind the newest popup still open, and closing the last one switches it off. The tap tests
 * depend on the order of opening and on a flag of each popup.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/ui/Button.h"
#include "tests/presentation/WindowTestScene.h"

namespace {

using WindowPopupBackgroundTest = WindowSceneTest;

TEST_F(WindowPopupBackgroundTest, APopupOpensDirectlyInFrontOfTheBackground) {
    AddWindow(WindowID::Quests, WindowType::Panel, true);
    UIWindow& settings = AddWindow(WindowID::Settings, WindowType::Popup);
    StartManager();

    manager->Open(WindowID::Settings);

    EXPECT_TRUE(popupBG->ActiveSelf());
    EXPECT_EQ(Order(settings), Order(*popupBG) + 1);
    // Being last among the children puts the popup in front of the panel that was already open as
    // well.
    EXPECT_EQ(Order(settings), static_cast<int>(windowsRoot->Children().size()) - 1);
}

TEST_F(WindowPopupBackgroundTest, PanelsAndWidgetsLeaveTheBackgroundAlone) {
    AddWindow(WindowID::Quests, WindowType::Panel);
    AddWindow(WindowID::MenuShop, WindowType::Widget);
    StartManager();

    manager->OpenWindows({WindowID::Quests, WindowID::MenuShop});

    // Neither window type switches the background on, although both windows are opened through the
    // manager just as popups are.
    EXPECT_FALSE(popupBG->ActiveSelf());
}

TEST_F(WindowPopupBackgroundTest, TheBackgroundFollowsTheOpenPopupsUntilTheLastCloses) {
    UIWindow& older = AddWindow(WindowID::Settings, WindowType::Popup);
    UIWindow& newer = AddWindow(WindowID::RewardPopup, WindowType::Popup);
    StartManager();

    manager->Open(WindowID::Settings);
    manager->Open(WindowID::RewardPopup);
    EXPECT_LT(Order(older), Order(*popupBG)) << "the background covers the older popup";
    EXPECT_EQ(Order(newer), Order(*popupBG) + 1);

    // Closing the newer popup must bring the older one from behind the background to the very last
    // place, while the background stays active for it.
    manager->Close(WindowID::RewardPopup, false);
    EXPECT_TRUE(popupBG->ActiveSelf());
    EXPECT_GT(Order(older), Order(*popupBG)) << "the remaining popup comes back in front";
    EXPECT_EQ(Order(older), static_cast<int>(windowsRoot->Children().size()) - 1);

    manager->Close(WindowID::Settings, false);
    EXPECT_FALSE(popupBG->ActiveSelf());
}

// One row of the tap table: the flag values of both popups, then which of them should still be
// open after a single tap.
struct BackgroundTapCase {
    const char* name;
    bool olderClosesOnTap;
    bool newerClosesOnTap;
    bool expectOlderOpen;
    bool expectNewerOpen;
};

void PrintTo(const BackgroundTapCase& c, std::ostream* out) {
    *out << c.name;
}

class PopupBackgroundTapTest : public WindowSceneTest,
                               public ::testing::WithParamInterface<BackgroundTapCase> {};

// The background's tap picks the newest popup whose closeOnPopupBGTapped flag is cleared.
TEST_P(PopupBackgroundTapTest, TapClosesTheNewestPopupWithTheFlagCleared) {
    const BackgroundTapCase& c = GetParam();
    UIWindow& older = AddWindow(WindowID::Settings, WindowType::Popup);
    older.closeOnPopupBGTapped = c.olderClosesOnTap;
    UIWindow& newer = AddWindow(WindowID::RewardPopup, WindowType::Popup);
    newer.closeOnPopupBGTapped = c.newerClosesOnTap;
    // Added before StartManager, so the button is already on the background when the manager
    // starts.
    auto& button = popupBG->AddComponent<engine::Button>();
    StartManager();
    // RewardPopup opens second and is therefore the newest, whatever the flags say.
    manager->OpenWindows({WindowID::Settings, WindowID::RewardPopup});

    button.onClick.Raise();

    EXPECT_EQ(manager->IsOpened(WindowID::Settings), c.expectOlderOpen);
    EXPECT_EQ(manager->IsOpened(WindowID::RewardPopup), c.expectNewerOpen);
}

// With both flags cleared, one tap closes the newer popup and leaves the older. With just the
// older cleared, the tap passes over the newer and closes the one beneath it. With both set,
// nothing closes.
INSTANTIATE_TEST_SUITE_P(Flags, PopupBackgroundTapTest,
                         ::testing::Values(BackgroundTapCase{"OnlyOlderCleared", false, true, false, true},
                                           BackgroundTapCase{"BothSet", true, true, true, true},
                                           BackgroundTapCase{"BothCleared", false, false, true, false},
                                           BackgroundTapCase{"OnlyNewerCleared", true, false, true, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(WindowPopupBackgroundTest, ATapIgnoresWindowsThatAreNotPopups) {
    UIWindow& quests = AddWindow(WindowID::Quests, WindowType::Panel, true);
    // The cleared flag would make a popup eligible, so it is the window type alone that keeps the
    // panel open here.
    quests.closeOnPopupBGTapped = false;
    StartManager();

    manager->OnPopupBGClicked();

    EXPECT_TRUE(manager->IsOpened(WindowID::Quests));
}

}  // namespace
