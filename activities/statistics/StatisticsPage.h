#pragma once

#include <string>
#include <vector>

class PlayStatistics;

// One line of the statistics page: what is counted, since the first start and on this island ("—" where a
// figure has no meaning on one island).
struct StatisticsLine {
    std::string caption;
    std::string sinceStart;
    std::string onThisIsland;
};

// The statistics page's lines, in the game's number notation: the counts, then each mini-game's best round.
std::vector<StatisticsLine> DescribeStatistics(const PlayStatistics& statistics);
