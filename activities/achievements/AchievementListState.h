#pragma once

#include <cstdint>
#include <string>
#include <vector>

class AchievementManager;
class Reward;

// One row of the achievements list, ready for drawing.
struct AchievementRow {
    uint64_t id = 0;
    std::string title;
    std::string icon;
    // The goal of the current level ("Find 15 chests"); "Every goal reached" once complete.
    std::string description;
    // What each claim grants.
    const Reward* reward = nullptr;
    // The level the player is working on, from 1; a complete achievement shows its last level.
    std::string levelText;
    // "{count}/{threshold}"; "Complete" once every threshold is claimed.
    std::string progressText;
    float progress = 0;
    bool claimEnabled = false;
    bool complete = false;
};

// Every achievement, the furthest along first.
std::vector<AchievementRow> DescribeAchievements(AchievementManager& achievements);
