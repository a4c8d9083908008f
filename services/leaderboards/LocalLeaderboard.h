#pragma once

#include <string>
#include <vector>

// One score on a leaderboard: who made it, its value, and the value as the board shows it.
struct LeaderboardScore {
    std::string userId;
    double value = 0;
    std::string formattedValue;
};

// A leaderboard kept on this machine in the data folder ("leaderboard-<id>.json"), best score first, one
// score per player (their best). The id may hold only letters, digits, '-' and '_'.
class LocalLeaderboard {
public:
    explicit LocalLeaderboard(std::string id);

    bool IsValid() const { return valid_; }
    // Keeps the player's score when it beats their last one, and writes the board. A score that is not a
    // finite number is refused with a warning.
    void Submit(const std::string& userId, double value);
    // Best first; equal scores in the order they were first reached.
    const std::vector<LeaderboardScore>& Scores() const { return scores_; }

private:
    void Load();
    void Write() const;

    std::string id_;
    bool valid_ = false;
    std::vector<LeaderboardScore> scores_;
};
