/*
 * Checks that opening the leaderboards window enters the player's island and shows the board
 * ranked from best to worst. The fixture submits two rivals to a local board under the window's
 * own board id, so the window reads the same entries, and the test compares whole rows as text.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "presentation/screens/LeaderboardsWindow.h"
#include "services/leaderboards/LocalLeaderboard.h"
#include "tests/presentation/ScreenPanelTest.h"

namespace {

// The leaderboards window of the shipped game over the islands board of this machine, on which a friend
// reached the fourth island and another the second.
class ScreenLeaderboardsTest : public ScreenPanelTest {
protected:
    ScreenLeaderboardsTest() : window(BuildLeaderboardsWindow(windows)) {
        LocalLeaderboard islands(UILeaderboardsWindow::kBoardId);
        islands.Submit("Mara", 4);
        islands.Submit("Tomas", 2);
        StartWindowManager();
    }

    // Joins rank, name and score with single spaces, so one comparison covers a row, as in "1 Mara
    // Island 4".
    static std::string Row(const UILeaderboardSlot& slot) {
        return slot.txtRank->DisplayedText() + " " + slot.txtName->DisplayedText() + " " +
               slot.txtScore->DisplayedText();
    }

    UILeaderboardsWindow& window;
};

TEST_F(ScreenLeaderboardsTest, OpeningEntersThePlayersIslandAndListsTheBoardBestFirst) {
    player->prestige.level = 3;
    Open(WindowID::Leaderboards);

    EXPECT_FALSE(window.objLoading->ActiveSelf());
    EXPECT_FALSE(window.objEmpty->ActiveSelf());
    EXPECT_EQ(Row(*window.rows[0]), "1 Mara Island 4");
    EXPECT_EQ(Row(*window.rows[1]), "2 You Island 3");
    EXPECT_EQ(Row(*window.rows[2]), "3 Tomas Island 2");
    EXPECT_FALSE(window.rows[3]->Owner().ActiveSelf()) << "rows past the board are hidden";

    // The player's island is entered on opening, so the window is closed and opened again for
    // level 5 to count. As 5 beats Mara's 4, the two swap places.
    manager->Close(WindowID::Leaderboards, true);
    StepSeconds(1);
    player->prestige.level = 5;
    Open(WindowID::Leaderboards);

    EXPECT_EQ(Row(*window.rows[0]), "1 You Island 5") << "a better island moves the player up";
    EXPECT_EQ(Row(*window.rows[1]), "2 Mara Island 4");
}

}  // namespace
