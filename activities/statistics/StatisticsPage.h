#pragma once

#include <string>
#include <vector>

class FishCollection;
class PlayStatistics;

// One line of the statistics page: what is counted, since the first start and on this island ("—" where a
// figure has no meaning on one island).
struct StatisticsLine {
    std::string caption;
    std::string sinceStart;
    std::string onThisIsland;
};

// The statistics page's lines, in the game's number notation: the counts, each paying mini-game's best round
// and the fish caught.
std::vector<StatisticsLine> DescribeStatistics(const PlayStatistics& statistics, const FishCollection& fish);
