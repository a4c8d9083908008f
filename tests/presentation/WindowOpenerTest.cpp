/*
 * Checks a button that opens and closes one window by id and reports that window's changes through
 * its own two events. The fixture builds the button and the opener, and counts the reports. Each
 * test then adds windows, starts the manager and acts either through the button or through the
 * manager directly.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "presentation/windows/WindowOpenerComponent.h"
#include "tests/presentation/WindowTestScene.h"

namespace {

class WindowOpenerTest : public WindowSceneTest {
protected:
    // The base fixture is constructed first, so the canvas already exists here. The opener gets
    // its window id before any test starts the manager.
    WindowOpenerTest() {
        buttonObject = &canvas->CreateChild("QuestsButton");
        button = &buttonObject->AddComponent<engine::Button>();
        opener = &buttonObject->AddComponent<WindowOpenerComponent>();
        opener->windowID = WindowID::Quests;
        opened = opener->onWindowOpened.Add([this] { ++openedCalls; });
        closed = opener->onWindowClosed.Add([this] { ++closedCalls; });
    }

    engine::SceneObject* buttonObject = nullptr;
    engine::Button* button = nullptr;
    WindowOpenerComponent* opener = nullptr;
    int openedCalls = 0;
    int closedCalls = 0;
    // Declared after the counters, so the subscriptions are destroyed before the numbers their
    // callbacks increment.
    engine::Subscription opened;
    engine::Subscription closed;
};

TEST_F(WindowOpenerTest, ClicksOpenAndCloseTheWindow) {
    UIWindow& quests = AddWindow(WindowID::Quests, WindowType::Panel);
    StartManager();

    button->onClick.Raise();
    EXPECT_TRUE(IsShown(quests));
    // The same click now closes the window, because it is open.
    button->onClick.Raise();
    EXPECT_FALSE(IsShown(quests));

    EXPECT_EQ(openedCalls, 1);
    EXPECT_EQ(closedCalls, 1);
}

TEST_F(WindowOpenerTest, ReportsOnlyItsOwnWindowAlsoWhileHidden) {
    AddWindow(WindowID::Quests, WindowType::Panel);
    AddWindow(WindowID::ShopPanel, WindowType::Panel);
    StartManager();
    // The button is inactive before anything opens, yet the open of Quests must still be counted.
    // The open and close of ShopPanel add nothing, which leaves the counts at 1 and 0.
    buttonObject->SetActive(false);

    manager->OpenWindows({WindowID::ShopPanel, WindowID::Quests});
    manager->CloseWindows({WindowID::ShopPanel});

    EXPECT_EQ(openedCalls, 1);
    EXPECT_EQ(closedCalls, 0);
}

}  // namespace
