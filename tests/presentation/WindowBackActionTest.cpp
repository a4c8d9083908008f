/*
 * Checks which open window a back press closes. Each test fills a scene with windows, starts the
 * manager, opens what it needs and presses back through the input queue, then reads the manager's
 * opened list. Windows that count their close clicks show whether the press went through the
 * window's own close control, and the recorded events show when nothing was announced.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "presentation/windows/WindowScaleTween.h"
#include "tests/presentation/WindowTestScene.h"

namespace {

// A window whose close control does its own work first, as the offline income popup collects.
class CountingCloseWindow : public UIWindow {
public:
    // Counts before calling the base, so a click that the base turned down would still show up in
    // the counter.
    void OnClickClose() override {
        ++closeClicks;
        UIWindow::OnClickClose();
    }
    int closeClicks = 0;
};

// The back key (or Escape) pressed in the next frame, through the engine's input queue.
class WindowBackActionTest : public WindowSceneTest {
protected:
    // The press is queued and the frame is stepped here, so a test can check the result right
    // after the call.
    void PressBack() {
        engine::Input::Back();
        Step();
    }
};

TEST_F(WindowBackActionTest, BackClosesTheNewestWindowThroughItsCloseControlAndLeavesWidgetsAlone) {
    auto& quests = AddWindow<CountingCloseWindow>(WindowID::Quests, WindowType::Panel);
    auto& settings = AddWindow<CountingCloseWindow>(WindowID::Settings, WindowType::Popup);
    AddWindow(WindowID::MiniGameButtonFishing, WindowType::Widget);
    StartManager();
    // The widget opens last and is therefore the newest, yet the first press must pass over it to
    // Settings and the second to Quests.
    manager->OpenWindows({WindowID::Quests, WindowID::Settings, WindowID::MiniGameButtonFishing});

    PressBack();
    EXPECT_EQ(manager->GetOpenedWindows(), (std::vector{WindowID::Quests, WindowID::MiniGameButtonFishing}));
    EXPECT_EQ(settings.closeClicks, 1);
    EXPECT_FALSE(popupBG->ActiveSelf()) << "the last popup took the dimming with it";

    PressBack();
    EXPECT_EQ(manager->GetOpenedWindows(), (std::vector{WindowID::MiniGameButtonFishing}));
    EXPECT_EQ(quests.closeClicks, 1);

    // Drops the events of the earlier opens and closes, so that emptiness speaks for the last
    // press alone.
    events.clear();
    PressBack();
    EXPECT_EQ(manager->GetOpenedWindows(), (std::vector{WindowID::MiniGameButtonFishing}));
    EXPECT_TRUE(events.empty()) << "only a widget is open: back closes nothing";
}

TEST_F(WindowBackActionTest, BackWithNothingOpenDoesNothingAndTheGameGoesOn) {
    AddWindow(WindowID::Quests, WindowType::Panel);
    StartManager();

    PressBack();

    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(engine->QuitRequested());
}

TEST_F(WindowBackActionTest, BackClosesNothingWhileTheInterfaceIsBlocked) {
    AddWindow(WindowID::Prestige, WindowType::Popup);
    StartManager();
    manager->Open(WindowID::Prestige);

    manager->HideUI();
    PressBack();
    EXPECT_TRUE(manager->IsOpened(WindowID::Prestige)) << "blocked by HideUI";
    // Lifts the first block before the second is set, so each is tested by itself.
    manager->ShowUI();
    manager->EnableUI(false);
    PressBack();
    EXPECT_TRUE(manager->IsOpened(WindowID::Prestige)) << "blocked by EnableUI(false)";

    manager->EnableUI(true);
    PressBack();
    EXPECT_FALSE(manager->IsOpened(WindowID::Prestige));
}

TEST_F(WindowBackActionTest, BackWaitsUntilTheWindowHasArrivedAsItsControlsDo) {
    auto& popup = AddWindow<CountingCloseWindow>(WindowID::OfflineIncomePopup, WindowType::Popup);
    popup.Tween = &popup.GameObject().AddComponent<WindowScaleTween>();
    StartManager();
    manager->Open(WindowID::OfflineIncomePopup);

    // One frame after opening, the scale tween is still running, so the press is ignored and the
    // counter stays at 0.
    PressBack();
    EXPECT_TRUE(manager->IsOpened(WindowID::OfflineIncomePopup));
    EXPECT_EQ(popup.closeClicks, 0) << "its own work must not run while the window stays";

    StepSeconds(0.5);
    PressBack();
    EXPECT_FALSE(manager->IsOpened(WindowID::OfflineIncomePopup));
    EXPECT_EQ(popup.closeClicks, 1);
    // The window leaves the opened list with the press itself; its hiding is checked after time
    // for the closing tween.
    StepSeconds(0.5);
    EXPECT_FALSE(IsShown(popup));
}

}  // namespace
