/*
 * Follows the fishing game's floating button through its window states: closed at the start,
 * opened by an offer of its own game, kept on a map tap and closed when no game is available. The
 * test raises the events itself, so no mini-game manager takes part.
 */
#include <gtest/gtest.h>

#include "core/Events.h"
#include "engine/world/Physics.h"
#include "presentation/minigames/MiniGameFloatingButton.h"
#include "tests/presentation/WindowTestScene.h"

namespace {

constexpr uint64_t kFishing = 638400000000018003;

// The fishing game's floating button among the windows.
class MiniGameFloatingButtonTest : public WindowSceneTest {
protected:
    MiniGameFloatingButtonTest() {
        button =
            &AddWindow<MiniGameFloatingButton>(WindowID::MiniGameButtonFishing, WindowType::Widget, true);
        // Set before the manager starts, so the button already knows its game when the first offer
        // arrives.
        button->gameId = kFishing;
        StartManager();
    }

    MiniGameFloatingButton* button = nullptr;
};

TEST_F(MiniGameFloatingButtonTest, TheButtonStartsClosedOpensOnItsOwnOfferAndClosesWhenNoGameCanBeOffered) {
    EXPECT_FALSE(IsShown(*button));

    // An id one higher stands for another game, whose offer must not open this button.
    Events::OnMiniGameAvailable.Raise(kFishing + 1);
    EXPECT_FALSE(manager->IsOpened(WindowID::MiniGameButtonFishing));

    Events::OnMiniGameAvailable.Raise(kFishing);
    EXPECT_TRUE(manager->IsOpened(WindowID::MiniGameButtonFishing));

    Events::OnMapTapped.Raise(engine::RaycastHit{});
    EXPECT_TRUE(manager->IsOpened(WindowID::MiniGameButtonFishing)) << "a floating button stays on a map tap";

    Events::OnMiniGamesUnavailable.Raise();
    EXPECT_FALSE(manager->IsOpened(WindowID::MiniGameButtonFishing));
}

}  // namespace
