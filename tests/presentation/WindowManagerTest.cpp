/*
 * Checks the manager's basic contract: which windows count as opened, in what order, and which
 * events listeners receive. Each test adds its windows first and then calls StartManager, which
 * registers them and takes over those already open. After that, the tests open, close, toggle and
 * query windows by id, by window type or by C++ class. Results are compared in three places that
 * must agree: the opened list, the visibility of the window and the recorded events.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "tests/presentation/WindowTestScene.h"

namespace {

using WindowManagerTest = WindowSceneTest;

TEST_F(WindowManagerTest, WindowsOpenAtStartCountAsOpenedInHierarchyOrder) {
    AddWindow(WindowID::Quests, WindowType::Panel);
    AddWindow(WindowID::HardCurrencyTopWidget, WindowType::Widget, true);
    AddWindow(WindowID::SoftCurrencyTopWidget, WindowType::Widget, true);

    StartManager();

    // The order follows the AddWindow calls, and Quests is left out because it starts closed.
    // Taking over open windows raises no events.
    EXPECT_EQ(manager->GetOpenedWindows(),
              (std::vector{WindowID::HardCurrencyTopWidget, WindowID::SoftCurrencyTopWidget}));
    EXPECT_FALSE(manager->IsOpened(WindowID::Quests));
    ASSERT_NE(manager->Get(WindowID::Quests), nullptr) << "closed windows are registered too";
    EXPECT_TRUE(events.empty());
}

TEST_F(WindowManagerTest, OpeningShowsTheWindowOnceAndMakesItInteractable) {
    UIWindow& quests = AddWindow(WindowID::Quests, WindowType::Panel);
    StartManager();

    EXPECT_TRUE(manager->Open(WindowID::Quests));
    EXPECT_FALSE(manager->Open(WindowID::Quests)) << "an open window is not opened again";

    EXPECT_TRUE(IsShown(quests));
    EXPECT_TRUE(quests.Interactable());
    EXPECT_EQ(manager->GetOpenedWindows(), std::vector{WindowID::Quests});
    EXPECT_EQ(events, std::vector{Opened(WindowID::Quests)}) << "the refused open raises nothing";
}

TEST_F(WindowManagerTest, ClosingHidesTheWindowAndStopsItsInput) {
    UIWindow& quests = AddWindow(WindowID::Quests, WindowType::Panel);
    StartManager();
    manager->Open(WindowID::Quests);

    manager->Close(WindowID::Quests, false);

    EXPECT_FALSE(IsShown(quests));
    // Hiding is not enough: the window must also stop taking input once it is closed.
    EXPECT_FALSE(quests.Interactable());
    EXPECT_TRUE(manager->GetOpenedWindows().empty());
    EXPECT_EQ(events, (std::vector{Opened(WindowID::Quests), Closed(WindowID::Quests)}));
}

TEST_F(WindowManagerTest, ClosingAClosedWindowAnnouncesItAgain) {
    UIWindow& quests = AddWindow(WindowID::Quests, WindowType::Panel);
    StartManager();

    // Close does not stop at a window that is already closed. Two calls, one with each value of
    // the second argument, raise two events, so listeners must cope with a close that had no open
    // before it.
    manager->Close(WindowID::Quests, false);
    manager->Close(WindowID::Quests, true);

    EXPECT_FALSE(IsShown(quests));
    EXPECT_EQ(events, (std::vector{Closed(WindowID::Quests), Closed(WindowID::Quests)}));
}

TEST_F(WindowManagerTest, ListenersSeeTheListAlreadyUpdated) {
    AddWindow(WindowID::Quests, WindowType::Panel);
    StartManager();
    std::vector<bool> openWhenAnnounced;
    // Asks the manager from inside the event. An open must already be in the list when it is
    // announced, and a close already gone from it, which gives true and then false.
    auto recordOpen = [&](WindowID id) { openWhenAnnounced.push_back(manager->IsOpened(id)); };
    engine::Subscription opened = Events::OnWindowOpen.Add(recordOpen);
    engine::Subscription closed = Events::OnWindowClosed.Add(recordOpen);

    manager->Open(WindowID::Quests);
    manager->Close(WindowID::Quests, false);

    EXPECT_EQ(openWhenAnnounced, (std::vector{true, false}));
}

TEST_F(WindowManagerTest, AnIdWithoutAWindowIsRefusedQuietly) {
    AddWindow(WindowID::Quests, WindowType::Panel);
    StartManager();

    // Settings was never added, so all three calls must come back without an event, a log line or
    // a change to the opened list.
    EXPECT_FALSE(manager->Open(WindowID::Settings));
    manager->Close(WindowID::Settings, true);
    manager->Toggle(WindowID::Settings);

    EXPECT_EQ(manager->Get(WindowID::Settings), nullptr);
    EXPECT_TRUE(manager->GetOpenedWindows().empty());
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(logs.Lines().empty());
}

TEST_F(WindowManagerTest, RequiredClosedWindowsCloseBeforeTheNewOneShows) {
    UIWindow& upgrades = AddWindow(WindowID::Upgrades, WindowType::Panel);
    UIWindow& quests = AddWindow(WindowID::Quests, WindowType::Panel);
    AddWindow(WindowID::SoftCurrencyTopWidget, WindowType::Widget, true);
    UIWindow& shop = AddWindow(WindowID::ShopPanel, WindowType::Panel);
    // Named in the order in which they are opened below. The expected closing order, Quests before
    // Upgrades, therefore comes from walking the opened windows from newest to oldest, not from
    // walking this list.
    shop.requiresClosed = {WindowID::Upgrades, WindowID::Quests};
    StartManager();
    manager->OpenWindows({WindowID::Upgrades, WindowID::Quests});
    // Forgets the two opens, so the comparison below starts with the closes.
    events.clear();
    std::vector<bool> shopShownAtClose;
    // Samples the shop's visibility at each close. Two false entries mean that both windows were
    // gone before the shop appeared.
    engine::Subscription closed =
        Events::OnWindowClosed.Add([&](WindowID) { shopShownAtClose.push_back(IsShown(shop)); });

    EXPECT_TRUE(manager->Open(WindowID::ShopPanel));

    EXPECT_FALSE(IsShown(upgrades));
    EXPECT_FALSE(IsShown(quests));
    // The currency widget is not among the required closed windows, so it stays and keeps its
    // place ahead of the shop.
    EXPECT_EQ(manager->GetOpenedWindows(),
              (std::vector{WindowID::SoftCurrencyTopWidget, WindowID::ShopPanel}));
    EXPECT_EQ(events, (std::vector{Closed(WindowID::Quests), Closed(WindowID::Upgrades),
                                   Opened(WindowID::ShopPanel)}))
        << "newest first, and both before the new window";
    EXPECT_EQ(shopShownAtClose, (std::vector{false, false}));
}

TEST_F(WindowManagerTest, OpenedWindowsAreReportedOldestFirstAndQueriedByIdOrKind) {
    AddWindow(WindowID::Settings, WindowType::Popup);
    AddWindow(WindowID::Quests, WindowType::Panel);
    AddWindow(WindowID::MenuShop, WindowType::Widget);
    StartManager();

    // Opened in the opposite order to the hierarchy, where Settings comes first, so the expected
    // list can only match the order of opening.
    manager->OpenWindows({WindowID::Quests, WindowID::Settings});

    EXPECT_EQ(manager->GetOpenedWindows(), (std::vector{WindowID::Quests, WindowID::Settings}));
    EXPECT_TRUE(manager->IsAnyTypeOpened(WindowType::Popup));
    EXPECT_FALSE(manager->IsAnyTypeOpened(WindowType::Widget));
    // One open id is enough for true. ShopPanel has no window in this scene and simply counts as
    // not open.
    EXPECT_TRUE(manager->IsAnyOpened({WindowID::MenuShop, WindowID::Settings}));
    EXPECT_FALSE(manager->IsAnyOpened({WindowID::MenuShop, WindowID::ShopPanel}));

    manager->CloseWindows({WindowID::Settings, WindowID::Quests});
    EXPECT_FALSE(manager->IsAnyTypeOpened(WindowType::Popup));
    EXPECT_TRUE(manager->GetOpenedWindows().empty());
}

// A popup of its own kind, as the mini-games have.
class FishingPopup : public UIWindow {};

// The kind is the C++ class, not the WindowType. Settings is a popup too but a plain UIWindow, so
// it is passed over, and of the two FishingPopups the first added wins while FishCollection stays
// closed.
TEST_F(WindowManagerTest, OpenByKindOpensTheFirstWindowOfThatKind) {
    AddWindow(WindowID::Settings, WindowType::Popup);
    auto& fishing = AddWindow<FishingPopup>(WindowID::MiniGameFishingPopup, WindowType::Popup);
    AddWindow<FishingPopup>(WindowID::FishCollection, WindowType::Popup);
    StartManager();

    EXPECT_EQ(manager->Open<FishingPopup>(), &fishing);
    EXPECT_EQ(manager->Open<FishingPopup>(), &fishing) << "returned also when already open";
    EXPECT_EQ(manager->GetOpenedWindows(), std::vector{WindowID::MiniGameFishingPopup});
}

TEST_F(WindowManagerTest, OpenByKindWithoutSuchAWindowReturnsNothing) {
    AddWindow(WindowID::Settings, WindowType::Popup);
    StartManager();

    // The popup in the scene is not a FishingPopup, so the result is null and the popup is not
    // opened in its place.
    EXPECT_EQ(manager->Open<FishingPopup>(), nullptr);
    EXPECT_TRUE(manager->GetOpenedWindows().empty());
}

// One row of the table for OpenOrClose. The window is expected open just when it started closed
// and the condition holds; in the other three combinations it ends closed.
struct SwitchCase {
    const char* name;
    bool startOpen;
    bool condition;
    bool expectOpen;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Without it, a failing case would be printed as raw bytes.
void PrintTo(const SwitchCase& c, std::ostream* out) {
    *out << c.name;
}

class OpenOrCloseTest : public WindowSceneTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(OpenOrCloseTest, OpensOnlyOnTheConditionAndAlwaysClosesAnOpenWindow) {
    const SwitchCase& c = GetParam();
    UIWindow& quests = AddWindow(WindowID::Quests, WindowType::Panel, c.startOpen);
    StartManager();

    manager->OpenOrClose(WindowID::Quests, c.condition);

    // The list and the visibility are checked separately, since either could change without the
    // other.
    EXPECT_EQ(manager->IsOpened(WindowID::Quests), c.expectOpen);
    EXPECT_EQ(IsShown(quests), c.expectOpen);
}

// The last argument turns the name field into the test name, so names must be unique and hold just
// letters, digits or underscores. OpenAndWanted is the surprising row: a true condition still
// closes a window that is already open.
INSTANTIATE_TEST_SUITE_P(Cases, OpenOrCloseTest,
                         ::testing::Values(SwitchCase{"ClosedAndWanted", false, true, true},
                                           SwitchCase{"ClosedAndNotWanted", false, false, false},
                                           SwitchCase{"OpenAndWanted", true, true, false},
                                           SwitchCase{"OpenAndNotWanted", true, false, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(WindowManagerTest, ToggleFlipsTheWindowEachTime) {
    UIWindow& quests = AddWindow(WindowID::Quests, WindowType::Panel);
    StartManager();

    manager->Toggle(WindowID::Quests);
    EXPECT_TRUE(IsShown(quests));
    manager->Toggle(WindowID::Quests);
    EXPECT_FALSE(IsShown(quests));
}

}  // namespace
