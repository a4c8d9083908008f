/*
 * Reads the statistics window as a player sees it, line by line, after reaching it through the
 * button on the leaderboards. The fixture fills in the player's record first, then builds and
 * opens the windows, so the rows are filled from known figures. A helper turns a row into one
 * string of caption and two values, and another drags the page by a finger. Rows outside the
 * visible part are inactive, and the sliding test relies on this to tell what is on screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/NumberUtils.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/screens/LeaderboardsWindow.h"
#include "presentation/screens/StatisticsWindow.h"
#include "presentation/ui/MButton.h"
#include "tests/presentation/ScreenPanelTest.h"

namespace {

// The shipped game's statistics window, reached from the leaderboards as a player reaches it, for a player
// who has prestiged twice, earned 15.2 million coins in all and 2,500 here, and caught three fish.
class ScreenStatisticsTest : public ScreenPanelTest {
protected:
    // The figures since the start and those for the island differ in every pair, so swapped
    // columns would fail. The fish are two of one kind and one of another, which makes 3 catches
    // but only 2 kinds.
    ScreenStatisticsTest()
        : leaderboards(BuildLeaderboardsWindow(windows)), statistics(BuildStatisticsWindow(windows)) {
        PlayStatistics& counted = player->statistics;
        counted.sinceStart.coinsEarned = 15'200'000;
        counted.onThisIsland.coinsEarned = 2'500;
        counted.sinceStart.secondsPlayed = 3725;
        counted.onThisIsland.secondsPlayed = 65;
        counted.sinceStart.buildingsBought = 31;
        counted.onThisIsland.buildingsBought = 4;
        counted.prestiges = 2;
        player->fishCollection.Record("Tuna");
        player->fishCollection.Record("Tuna");
        player->fishCollection.Record("Sardine");
        StartWindowManager();
        Open(WindowID::Leaderboards);
        Tap(leaderboards.btnStatistics->Owner());
        StepSeconds(1);
    }
    // The notation is shared by the whole process and one test changes it, so it goes back to
    // letters after each test.
    ~ScreenStatisticsTest() override { NumberUtils::SetNotation(NumberUtils::Notation::Letters); }

    // "Coins earned 15.2M 2.5K": the shown line of that caption, as the player reads it.
    std::string Line(const std::string& caption) const {
        // Empty entries are skipped. A row that has slid out of sight is still found, because only
        // its caption is compared. A caption without a row gives a sentence instead of a value,
        // which lets a test expect the absence and makes a failure readable.
        for (const auto& row : statistics.rows) {
            if (!row || row->txtCaption->DisplayedText() != caption) continue;
            return caption + " " + row->txtSinceStart->DisplayedText() + " " +
                   row->txtOnThisIsland->DisplayedText();
        }
        return caption + " is not on the page";
    }
    int LinesShown() const {
        return static_cast<int>(std::ranges::count_if(
            statistics.rows, [](const auto& row) { return row && row->Owner().ActiveSelf(); }));
    }
    // Drags from the middle of the window around the content, upwards, which is towards smaller y.
    // The distance is in canvas units and is turned into pixels for the input: 600 units become
    // six moves of 100, and 250 would become 100, 100 and 50.
    void SlideUp(float units) {
        const engine::Vec2 from = CentreOf(*statistics.content->Parent());
        engine::Input::FingerDown(2, from);
        Step();
        const float pixels = engine::RectTransform::PlacementOf(canvas).pixelsPerUnit;
        engine::Vec2 at = from;
        for (float left = units; left > 0; left -= 100) {
            at.y -= std::min(left, 100.f) * pixels;
            engine::Input::FingerMove(2, at);
            Step();
        }
        engine::Input::FingerUp(2, at);
        Step();
    }

    UILeaderboardsWindow& leaderboards;
    UIStatisticsWindow& statistics;
};

TEST_F(ScreenStatisticsTest, TheLeaderboardsStatisticsButtonShowsTheFiguresSinceTheStartAndOnThisIsland) {
    EXPECT_TRUE(manager->IsOpened(WindowID::Statistics));
    EXPECT_FALSE(manager->IsOpened(WindowID::Leaderboards)) << "the statistics take the leaderboards' place";
    // The heartbeat counts on while the window is open; the figures follow the record.
    player->statistics.sinceStart.secondsPlayed = 3725;
    player->statistics.onThisIsland.secondsPlayed = 65;
    // The record was just set back to 3725 and 65 seconds, which read 01h:02m:05s and 01m:05s. The
    // refresh makes the rows show it without another frame passing.
    statistics.Refresh();

    EXPECT_EQ(Line("Coins earned"), "Coins earned 15.2M 2.5K");
    EXPECT_EQ(Line("Time played"), "Time played 01h:02m:05s 01m:05s");
    EXPECT_EQ(Line("Buildings bought"), "Buildings bought 31 4");
    EXPECT_EQ(Line("Prestiges"), "Prestiges 2 —") << "prestiges leave the island: none count on one";
    EXPECT_EQ(Line("Monster fight: best round"), "Monster fight: best round 0 —");
    EXPECT_EQ(Line("Fishing: best round"), "Fishing: best round is not on the page")
        << "fishing pays no coins";
    EXPECT_EQ(Line("Fish caught"), "Fish caught 3 —");
}

TEST_F(ScreenStatisticsTest, TheFiguresFollowTheChosenNotation) {
    // The window is closed and opened again around the change, so its rows are filled under the
    // new notation: 15,200,000 reads 1.52e7 and 2,500 reads 2.5e3.
    manager->Close(WindowID::Statistics, true);
    StepSeconds(1);
    NumberUtils::SetNotation(NumberUtils::Notation::Scientific);

    Open(WindowID::Statistics);

    EXPECT_EQ(Line("Coins earned"), "Coins earned 1.52e7 2.5e3");
}

TEST_F(ScreenStatisticsTest, TheLinesThatDoNotFitSlideInUnderTheFinger) {
    const std::size_t lines = statistics.rows.size();
    // If every line fitted, there would be nothing to slide and the checks below would mean
    // nothing, so the test stops here in that case.
    ASSERT_GT(static_cast<int>(lines), LinesShown()) << "the shipped page is longer than its window";
    const auto& last = statistics.rows.back();
    EXPECT_FALSE(last->Owner().ActiveSelf());

    // Far enough to bring the last line in and push the first one out, which the two checks below
    // look at together.
    SlideUp(600);

    EXPECT_TRUE(last->Owner().ActiveSelf()) << last->txtCaption->DisplayedText() << " stayed out of sight";
    EXPECT_FALSE(statistics.rows.front()->Owner().ActiveSelf());
}

TEST_F(ScreenStatisticsTest, CloseTakesTheWindowAway) {
    Tap(statistics.btnClose->Owner());
    StepSeconds(1);

    EXPECT_FALSE(manager->IsOpened(WindowID::Statistics));
    EXPECT_FALSE(statistics.Owner().ActiveSelf());
}

}  // namespace
