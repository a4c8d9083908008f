/*
 * Fills the leaderboard window from a LocalLeaderboard that is built afresh at each Show.
 */
#include "services/leaderboards/LeaderboardList.h"

namespace {

constexpr std::size_t kRowsReserved = 25;

}  // namespace

LeaderboardList::LeaderboardList() {
    entries.reserve(kRowsReserved);
}

// The board reads its file in its constructor, so with a valid id the rows are in place and the
// indicator is off again before this returns.
void LeaderboardList::Show() {
    loadingVisible = true;
    const LocalLeaderboard board(leaderboardId);
    if (board.IsValid()) OnScoresLoaded(board.Scores());
}

void LeaderboardList::OnScoresLoaded(const std::vector<LeaderboardScore>& scores) {
    entries.clear();
    for (const LeaderboardScore& score : scores) entries.push_back({score.userId, score.formattedValue});
    loadingVisible = false;
}
