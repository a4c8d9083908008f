/*
 * Checks the scores that a local leaderboard keeps in the data folder, the list that shows them,
 * and the stored privacy consent. Several cases create a second object, or unload the store, to
 * make sure that values come from disk and not from memory.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "engine/DataFolder.h"
#include "engine/KeyValueStore.h"
#include "services/consent/GDRPConsent.h"
#include "services/leaderboards/LeaderboardList.h"
#include "services/leaderboards/LocalLeaderboard.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using LeaderboardTest = HeadlessEngineTest;

std::vector<std::string> Names(const std::vector<LeaderboardEntry>& entries) {
    std::vector<std::string> names;
    for (const LeaderboardEntry& entry : entries) names.push_back(entry.playerName);
    return names;
}

TEST_F(LeaderboardTest, ScoresAreKeptBestFirstAcrossRuns) {
    {
        // Ann's 300, 200 and 2000 become one row with her best score, which gives ann 2000, bo
        // 1500, cy 900. The board is gone at the end of the scope, so the list has to read what it
        // saved.
        LocalLeaderboard board("prestige");
        board.Submit("ann", 300);
        board.Submit("bo", 1500);
        board.Submit("ann", 200);
        board.Submit("cy", 900);
        board.Submit("ann", 2000);
    }
    LeaderboardList list;
    list.leaderboardId = "prestige";

    list.Show();

    EXPECT_EQ(Names(list.entries), (std::vector<std::string>{"ann", "bo", "cy"}));
    EXPECT_EQ(list.entries[0].score, LocalLeaderboard("prestige").Scores()[0].formattedValue);
    EXPECT_FALSE(list.loadingVisible);
}

TEST_F(LeaderboardTest, DeliveredScoresReplaceTheRowsInTheirOrder) {
    LeaderboardList list;
    list.entries.push_back({"old", "1"});

    // The 5 stays ahead of the 7: the list takes the order it is given and doesn't sort.
    list.OnScoresLoaded({{"zed", 5, "5"}, {"amy", 7, "7"}});

    EXPECT_EQ(Names(list.entries), (std::vector<std::string>{"zed", "amy"}));
    EXPECT_EQ(list.entries[1].score, "7");
}

TEST_F(LeaderboardTest, AScoreThatIsNotANumberIsRefused) {
    LocalLeaderboard board("prestige");

    // NaN compares false with every number, so it would have no place in a best-first order.
    board.Submit("ann", std::nan(""));

    EXPECT_TRUE(board.Scores().empty());
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "[Leaderboards]"));
}

TEST_F(LeaderboardTest, AnIdThatCouldLeaveTheDataFolderIsRefused) {
    // A refused id still leaves a usable object: submitting to it does nothing and its scores are
    // empty.
    LocalLeaderboard board("../../outside");

    board.Submit("ann", 10);

    EXPECT_FALSE(board.IsValid());
    EXPECT_TRUE(board.Scores().empty());
    EXPECT_FALSE(std::filesystem::exists(engine::DataFolder::Path() / "../../outside.json"));
}

TEST_F(LeaderboardTest, AnUnreadableBoardStartsEmpty) {
    // The array is never closed, so this can't be parsed. The temporary stream closes at the end
    // of the statement, before the board reads the file.
    std::ofstream(engine::DataFolder::Path() / "leaderboard-prestige.json") << "[{\"userId\": 3}, garbage";

    const LocalLeaderboard board("prestige");

    EXPECT_TRUE(board.Scores().empty());
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "[Leaderboards]"));
}

using ConsentTest = HeadlessEngineTest;

TEST_F(ConsentTest, ConsentIsRefusedUntilAcceptedAndOutlivesTheRun) {
    EXPECT_FALSE(GDRPConsent::Value());

    GDRPConsent::Set(true);
    // Saving has to come before unloading. The next read then finds nothing in memory and must go
    // to the file, as after a restart.
    ASSERT_TRUE(engine::KeyValueStore::Save());
    engine::KeyValueStore::Unload();

    EXPECT_TRUE(GDRPConsent::Value());
    EXPECT_EQ(engine::KeyValueStore::GetInt("gdpr"), 1);
    GDRPConsent::Set(false);
    EXPECT_EQ(engine::KeyValueStore::GetInt("gdpr"), 0);
}

}  // namespace
