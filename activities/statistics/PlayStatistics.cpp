/*
 * Tallies play from bus events into two parallel sets of counts, one for the whole game and one
 * for the current island. Coins are derived from changes in the inventory's balance, and a
 * mini-game round collects the gains between its start and end events. The coin id, last balance
 * and open round aren't among the described fields; Initialize sets the first two again.
 */
#include "activities/statistics/PlayStatistics.h"

#include <algorithm>

#include "core/App.h"
#include "core/Events.h"
#include "core/config/ConfigManager.h"
#include "core/config/Fields.h"
#include "core/config/GameConfig.h"
#include "core/items/Inventory.h"

void PlayStatistics::Counts::DescribeFields(FieldVisitor& fields) {
    fields("coinsEarned", coinsEarned);
    fields("secondsPlayed", secondsPlayed);
    fields("buildingsBought", buildingsBought);
    fields("upgrades", upgrades);
    fields("expeditions", expeditions);
    fields("miniGamesPlayed", miniGamesPlayed);
}

void PlayStatistics::BestRound::DescribeFields(FieldVisitor& fields) {
    fields("miniGameId", miniGameId);
    fields("coins", coins);
}

void PlayStatistics::DescribeFields(FieldVisitor& fields) {
    fields("sinceStart", sinceStart);
    fields("onThisIsland", onThisIsland);
    fields("prestiges", prestiges);
    fields("bestRounds", bestRounds);
}

void PlayStatistics::Initialize() {
    const GameConfig* game = App::Configs ? App::Configs->Get<GameConfig>() : nullptr;
    coins_ = game ? game->softCurrency.id : 0;
    // The inventory must hold its balance by now: coins that arrive later through an item change
    // count as earned.
    lastCoins_ = inventory_.GetAmount(coins_);
    // Emptied first, so a second call leaves one set of subscriptions held instead of two.
    subscriptions_.clear();
    subscriptions_.push_back(Events::OnItemChanged.Add([this](uint64_t id) { OnItemChanged(id); }));
    subscriptions_.push_back(Events::OnEverySecond.Add([this] {
        ++sinceStart.secondsPlayed;
        ++onThisIsland.secondsPlayed;
    }));
    subscriptions_.push_back(
        Events::OnGeneratorBought.Add([this](uint64_t) { Count(&Counts::buildingsBought); }));
    subscriptions_.push_back(Events::OnGeneratorUpgraded.Add([this](uint64_t) { Count(&Counts::upgrades); }));
    subscriptions_.push_back(
        Events::OnExpeditionCompleted.Add([this](uint64_t) { Count(&Counts::expeditions); }));
    subscriptions_.push_back(Events::OnMiniGameStarted.Add([this](uint64_t) {
        inRound_ = true;
        roundCoins_ = 0;
    }));
    // A cancelled round leaves no best-round entry and isn't counted as played; its coins stay in
    // the earned totals.
    subscriptions_.push_back(Events::OnMiniGameCancelled.Add([this] { inRound_ = false; }));
    subscriptions_.push_back(Events::OnMiniGameEnded.Add([this](uint64_t id) { EndRound(id); }));
    subscriptions_.push_back(Events::OnPrestigeUpgraded.Add([this] {
        ++prestiges;
        // Only the island's counts start over; sinceStart and bestRounds carry on.
        onThisIsland = {};
    }));
}

double PlayStatistics::BestCoins(uint64_t miniGameId) const {
    const auto found =
        std::find_if(bestRounds.begin(), bestRounds.end(),
                     [miniGameId](const BestRound& round) { return round.miniGameId == miniGameId; });
    return found == bestRounds.end() ? 0 : found->coins;
}

void PlayStatistics::OnItemChanged(uint64_t id) {
    // Id 0 means that no coin is configured, and then no change is counted.
    if (id != coins_ || coins_ == 0) return;
    const double now = inventory_.GetAmount(coins_);
    const double earned = now - lastCoins_;
    // Updated before the check below so that spending lowers the baseline. From 100, a rise to 130
    // earns 30, a drop to 50 earns nothing, and a rise to 60 then earns 10.
    lastCoins_ = now;
    if (!(earned > 0)) return;
    sinceStart.coinsEarned += earned;
    onThisIsland.coinsEarned += earned;
    if (inRound_) roundCoins_ += earned;
}

// The member pointer picks the counter, so one call raises the same field in both sets.
void PlayStatistics::Count(int Counts::*count) {
    ++(sinceStart.*count);
    ++(onThisIsland.*count);
}

void PlayStatistics::EndRound(uint64_t miniGameId) {
    Count(&Counts::miniGamesPlayed);
    // Only coins credited before the end event belong to the round. An end without a start still
    // counts as a game played, with 0 coins won.
    const double won = inRound_ ? roundCoins_ : 0;
    inRound_ = false;
    const auto found =
        std::find_if(bestRounds.begin(), bestRounds.end(),
                     [miniGameId](const BestRound& round) { return round.miniGameId == miniGameId; });
    if (found == bestRounds.end()) {
        bestRounds.push_back({miniGameId, won});
    } else {
        found->coins = std::max(found->coins, won);
    }
}
