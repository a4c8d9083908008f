/*
 * Checks which windows close when the map is tapped. A table runs the same steps for an ordinary
 * window with the flag set, one with it cleared, and a floating button. The tap is raised straight
 * on the event, so no physics or pointer input takes part. A separate test covers a window that
 * was closed before the tap.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/world/Physics.h"
#include "presentation/windows/FloatingButton.h"
#include "tests/presentation/WindowTestScene.h"

namespace {

// The window stays open if it is floating or its flag is cleared. The FloatingButton row sets the
// flag and still expects the window to stay.
struct MapTapCase {
    const char* name;
    bool floating;
    bool closeOnMapTapped;
    bool expectOpen;
};

void PrintTo(const MapTapCase& c, std::ostream* out) {
    *out << c.name;
}

class WindowMapTapTest : public WindowSceneTest, public ::testing::WithParamInterface<MapTapCase> {};

TEST_P(WindowMapTapTest, AMapTapClosesOnlyOrdinaryWindowsThatAskForIt) {
    const MapTapCase& c = GetParam();
    // Both branches yield references, and the FloatingButton one converts to its base UIWindow, so
    // the name refers to the window in the scene and not to a copy. The shared id keeps the
    // remaining steps the same for both.
    UIWindow& window = c.floating
                           ? AddWindow<FloatingButton>(WindowID::MiniGameButtonFishing, WindowType::Widget)
                           : AddWindow(WindowID::MiniGameButtonFishing, WindowType::Widget);
    window.closeOnMapTapped = c.closeOnMapTapped;
    StartManager();
    manager->Open(WindowID::MiniGameButtonFishing);

    Events::OnMapTapped.Raise(engine::RaycastHit{});

    EXPECT_EQ(manager->IsOpened(WindowID::MiniGameButtonFishing), c.expectOpen);
    EXPECT_EQ(IsShown(window), c.expectOpen);
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowMapTapTest,
                         ::testing::Values(MapTapCase{"Closing", false, true, false},
                                           MapTapCase{"Staying", false, false, true},
                                           MapTapCase{"FloatingButton", true, true, true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(WindowSceneTest, AClosedWindowDoesNotHearMapTaps) {
    UIWindow& quests = AddWindow(WindowID::Quests, WindowType::Panel);
    quests.closeOnMapTapped = true;
    StartManager();
    manager->Open(WindowID::Quests);
    manager->Close(WindowID::Quests, false);
    // Closing a closed window raises its event again, so a window still listening would leave an
    // entry here even though the opened list looked right.
    events.clear();

    Events::OnMapTapped.Raise(engine::RaycastHit{});

    EXPECT_TRUE(events.empty());
}

}  // namespace
