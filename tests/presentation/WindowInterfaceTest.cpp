/*
 * Checks how the manager treats the interface as a whole: fading it out and in, switching it off
 * and on, and prewarming its windows. The tests advance time in steps, because fades and the
 * prewarm routine run over frames. While the interface is hidden or switched off, requests to open
 * or close are dropped, and they work again once it is back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/routine/Routine.h"
#include "tests/presentation/WindowTestScene.h"

namespace {

using WindowInterfaceTest = WindowSceneTest;

TEST_F(WindowInterfaceTest, AHiddenInterfaceFadesOutAndIgnoresWindowsUntilShownAgain) {
    UIWindow& quests = AddWindow(WindowID::Quests, WindowType::Panel, true);
    AddWindow(WindowID::ShopPanel, WindowType::Panel);
    StartManager();

    manager->HideUI();
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(uiGroup->alpha, 0);
    EXPECT_FALSE(manager->Open(WindowID::ShopPanel));
    // The close is ignored like the open: the window stays in the list and counts as shown,
    // although the group's alpha is 0.
    manager->Close(WindowID::Quests, true);
    EXPECT_TRUE(IsShown(quests));
    EXPECT_EQ(manager->GetOpenedWindows(), std::vector{WindowID::Quests});

    manager->ShowUI();
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(uiGroup->alpha, 1);
    EXPECT_TRUE(mainCanvas->Enabled());
    EXPECT_TRUE(manager->Open(WindowID::ShopPanel));
}

TEST_F(WindowInterfaceTest, ShowingInterruptsAFadeOutHalfway) {
    StartManager();

    manager->HideUI();
    // 0.1 seconds stops inside the fade. A fade-out left running beside the fade-in could pull the
    // alpha away from 1 again.
    StepSeconds(0.1);
    manager->ShowUI();
    StepSeconds(0.5);

    EXPECT_FLOAT_EQ(uiGroup->alpha, 1);
}

TEST_F(WindowInterfaceTest, ASwitchedOffInterfaceNeitherOpensNorClosesWindows) {
    UIWindow& quests = AddWindow(WindowID::Quests, WindowType::Panel, true);
    UIWindow& shop = AddWindow(WindowID::ShopPanel, WindowType::Panel);
    StartManager();

    manager->EnableUI(false);
    // No frame is stepped first: unlike the fade of HideUI, the switch takes effect within the
    // call.
    EXPECT_FALSE(canvas->ActiveSelf());
    EXPECT_FALSE(manager->Open(WindowID::ShopPanel));
    manager->Close(WindowID::Quests, true);
    EXPECT_TRUE(IsShown(quests));
    EXPECT_FALSE(IsShown(shop));

    manager->EnableUI(true);
    EXPECT_TRUE(canvas->ActiveSelf());
    EXPECT_TRUE(manager->Open(WindowID::ShopPanel));
}

TEST_F(WindowInterfaceTest, PrewarmShowsEachWindowForAFrameAndRestoresWhatWasClosed) {
    UIWindow& quests = AddWindow(WindowID::Quests, WindowType::Panel);
    UIWindow& counter = AddWindow(WindowID::SoftCurrencyTopWidget, WindowType::Widget, true);
    UIWindow& settings = AddWindow(WindowID::Settings, WindowType::Popup);
    StartManager();

    // The first window is already shown when StartRoutine returns. Each of the three windows then
    // takes one frame: step 1 hides Quests, step 2 shows Settings, step 3 hides it and ends the
    // routine.
    engine::RoutineHandle prewarm = engine::StartRoutine(manager->Prewarm());
    EXPECT_TRUE(IsShown(quests));
    EXPECT_FALSE(IsShown(settings));

    Step();
    EXPECT_FALSE(IsShown(quests));
    EXPECT_TRUE(IsShown(counter)) << "an open window stays open";

    // The counter, open from the start, uses up a frame of its own, so Settings appears after the
    // second step.
    Step();
    EXPECT_TRUE(IsShown(settings));

    Step();
    EXPECT_FALSE(IsShown(settings));
    EXPECT_FALSE(prewarm.IsRunning());
    EXPECT_EQ(manager->GetOpenedWindows(), std::vector{WindowID::SoftCurrencyTopWidget});
}

}  // namespace
