#pragma once

#include <string>
#include <vector>

#include "services/leaderboards/LocalLeaderboard.h"

// One row of the leaderboard window.
struct LeaderboardEntry {
    std::string playerName;
    // Already formatted.
    std::string score;
};

// The leaderboard window's list: shows the loading indicator when shown, and the rows once the scores are
// delivered.
class LeaderboardList {
public:
    LeaderboardList();

    std::string leaderboardId;
    std::vector<LeaderboardEntry> entries;
    bool loadingVisible = false;

    // Shows the loading indicator and asks the board for its scores.
    void Show();
    // Rows in the order delivered; hides the loading indicator.
    void OnScoresLoaded(const std::vector<LeaderboardScore>& scores);
};
