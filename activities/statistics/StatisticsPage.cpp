/*
 * Turns the gathered counts into captioned text lines for the page. The fixed lines come first,
 * then one line for each mini-game other than fishing, and last the total of fish caught. Without
 * a loaded configuration the mini-game lines are left out, while the others remain.
 */
#include "activities/statistics/StatisticsPage.h"

#include <algorithm>
#include <cmath>

#include "activities/minigames/FishCollection.h"
#include "activities/minigames/FishingConfig.h"
#include "activities/minigames/MiniGamesConfig.h"
#include "activities/statistics/PlayStatistics.h"
#include "core/App.h"
#include "core/IntExtensions.h"
#include "core/NumberUtils.h"
#include "core/config/ConfigManager.h"

namespace {

constexpr const char* kNotOnOneIsland = "—";

std::string Amount(double value) {
    // Rounds down before formatting, so 99.9 coins are passed on as 99.
    return NumberUtils::Format(std::floor(value));
}

std::string Duration(double seconds) {
    // Seconds are kept as a double, and converting one beyond the int range is undefined
    // behaviour. The cap is the largest 32-bit int, about 68 years.
    return IntExtensions::Time(static_cast<int>(std::min(seconds, 2147483647.0)));
}

}  // namespace

std::vector<StatisticsLine> DescribeStatistics(const PlayStatistics& statistics, const FishCollection& fish) {
    const PlayStatistics::Counts& start = statistics.sinceStart;
    const PlayStatistics::Counts& island = statistics.onThisIsland;
    std::vector<StatisticsLine> lines = {
        {"Coins earned", Amount(start.coinsEarned), Amount(island.coinsEarned)},
        {"Time played", Duration(start.secondsPlayed), Duration(island.secondsPlayed)},
        {"Buildings bought", Amount(start.buildingsBought), Amount(island.buildingsBought)},
        {"Upgrades", Amount(start.upgrades), Amount(island.upgrades)},
        {"Prestiges", Amount(statistics.prestiges), kNotOnOneIsland},
        {"Expeditions", Amount(start.expeditions), Amount(island.expeditions)},
        {"Mini-games played", Amount(start.miniGamesPlayed), Amount(island.miniGamesPlayed)},
    };
    if (App::Configs) {
        for (const MiniGamesConfig* game : App::Configs->GetAll<MiniGamesConfig>()) {
            // Fishing pays no coins: its line is the fish caught.
            if (dynamic_cast<const FishingConfig*>(game)) continue;
            // A game never played still gets its line, because BestCoins returns 0 when it finds
            // no entry.
            lines.push_back(
                {game->name + ": best round", Amount(statistics.BestCoins(game->id)), kNotOnOneIsland});
        }
    }
    // Adds up the counts of the entries, so three of one fish and two of another give 5.
    double caught = 0;
    for (const FishCollection::Caught& entry : fish.caught) caught += entry.count;
    lines.push_back({"Fish caught", Amount(caught), kNotOnOneIsland});
    return lines;
}
