/*
 * Keeps the prestige loop going: gains of the prestige item, heard through the item event, add up
 * in collectedAmount, and once they reach the level's threshold, Upgrade turns them into
 * multiplier, moves to the next level and starts the count again at 0. Thresholds and gains are
 * read from the current balance on each call, while island names and ships come from
 * PrestigeConfig, which is cached once found. Initialize has to run before gains are counted, with
 * the inventory already filled, because the amount held at that moment becomes the baseline.
 */
#include "economy/prestige/Prestige.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/App.h"
#include "core/Events.h"
#include "core/GM.h"
#include "core/Log.h"
#include "core/MRnd.h"
#include "core/config/ConfigManager.h"
#include "core/config/Fields.h"
#include "core/data/SavedRange.h"
#include "core/items/Inventory.h"
#include "core/items/ItemConfig.h"
#include "economy/balance/BalanceConfig.h"
#include "economy/modifiers/ModManager.h"
#include "economy/prestige/PrestigeConfig.h"
#include "services/analytics/AnalConsts.h"

namespace {

const BalanceConfig::PrestigeWrapper* Balance() {
    return App::balance ? &App::balance->prestige : nullptr;
}

}  // namespace

Prestige::Prestige(Inventory& inventory) : inventory_(inventory) {}

void Prestige::Initialize() {
    // The baseline is taken before subscribing; left at 0, the first event would count everything
    // already held as newly gained points.
    lastAmount_ = PrestigeItemAmount();
    itemChanged_ = Events::OnItemChanged.Add([this](uint64_t id) { OnItemChanged(id); });
}

const PrestigeConfig* Prestige::Config() {
    // Only a found config is cached. A missing one is looked up again on each call, but the
    // warning comes once.
    if (config_) return config_;
    config_ = ConfigManager::GetStatic<PrestigeConfig>();
    if (!config_ && !warnedMissingConfig_) {
        Log::Wrn("[Prestige] The content has no PrestigeConfig: no item counts as prestige points");
        warnedMissingConfig_ = true;
    }
    return config_;
}

double Prestige::GetRequiredPoints() const {
    const BalanceConfig::PrestigeWrapper* balance = Balance();
    // Infinity keeps AreCriteriaMet false for any finite point count, so there is no prestige
    // without thresholds.
    if (!balance || balance->thresholds.empty()) return std::numeric_limits<double>::infinity();
    const auto& thresholds = balance->thresholds;
    const auto index = static_cast<std::size_t>(std::max(level - 1, 0));
    if (index < thresholds.size()) return thresholds[index];
    // Example: with 7 thresholds, the last 100, and a scaling of 0.5, level 8 has index 7 and lies
    // 1 island beyond, so it asks 150; level 9 asks 225.
    const auto islandsBeyond = static_cast<double>(index - (thresholds.size() - 1));
    return thresholds.back() * std::pow(1 + balance->prestigueThresholdScaling, islandsBeyond);
}

int Prestige::HighestReachableLevel() const {
    constexpr int kUnbounded = std::numeric_limits<int>::max();
    const BalanceConfig::PrestigeWrapper* balance = Balance();
    if (!balance || balance->thresholds.empty()) return kUnbounded;
    const double last = balance->thresholds.back();
    const double scaling = balance->prestigueThresholdScaling;
    // The negated form also catches NaN. The logarithms below need both values above 0.
    if (!(last > 0) || !(scaling > 0)) return kUnbounded;
    const auto islands = static_cast<double>(balance->thresholds.size());
    // Level islands + k asks last × (1 + scaling)^k points, a finite number for k up to this.
    const double beyond =
        std::floor(std::log(std::numeric_limits<double>::max() / last) / std::log1p(scaling));
    // The + 1 is the island reached by leaving the last one with a finite requirement: 7
    // thresholds and 100 levels beyond give 108. The limit is applied as a double because a tiny
    // scaling can give a count too big for int, and casting that is undefined.
    return static_cast<int>(std::min(islands + beyond + 1, static_cast<double>(kUnbounded)));
}

// Needs the balance to be loaded first; without it the level has no upper limit other than that of
// int.
void Prestige::BringIntoRange() {
    KeepSavedInRange(level, 1, HighestReachableLevel(), "[Prestige] The prestige level");
    // Every prestige adds to the multiplier, which starts at 1.
    KeepSavedInRange(multiplier, 1.0, std::numeric_limits<double>::max(),
                     "[Prestige] The prestige multiplier");
    KeepSavedInRange(collectedAmount, 0.0, std::numeric_limits<double>::max(),
                     "[Prestige] The prestige point count");
}

float Prestige::Percentage() const {
    const double required = GetRequiredPoints();
    // Keeps the division away from 0; a threshold of 0 or less counts as reached. An infinite one
    // gives progress 0 below.
    if (required <= 0) return 1;
    const double progress = std::clamp(collectedAmount / required, 0.0, 1.0);
    return std::clamp(MRnd::ExponentialProgress01(static_cast<float>(progress)), 0.0f, 1.0f);
}

double Prestige::GetNextMultiplier() const {
    const BalanceConfig::PrestigeWrapper* balance = Balance();
    if (!balance) return 0;
    double gain = balance->baseMultiplier;
    // Without growth in either the gain or the points the steps would never end.
    const bool stepsGrow = balance->multiplierIncrement > 0 && balance->prestigueThresholdScaling > 0;
    if (gain < balance->maxMultiplier && stepsGrow) {
        // Each further threshold passed adds one increment. Example: a base of 2, an increment of
        // 0.5, 100 points required and a scaling of 0.5: 240 points pass 150 and 225 but not
        // 337.5, so the gain is 3, provided maxMultiplier is higher.
        double points = GetRequiredPoints() * (1 + balance->prestigueThresholdScaling);
        while (collectedAmount >= points) {
            gain += balance->multiplierIncrement;
            if (gain >= balance->maxMultiplier) break;
            points += points * balance->prestigueThresholdScaling;
        }
    }
    // Modifiers come after the limit, so maxMultiplier does not bound their result.
    return ModManager::Apply(gain, ModType::PrestigeMultiplier);
}

const ShipReward* Prestige::ShipRewardOfLevel(int islandLevel) {
    const PrestigeConfig* config = Config();
    if (!config) return nullptr;
    // Level 1 uses entry 0, and levels below 1 are treated as level 1. Past the list there is no
    // ship.
    const auto index = static_cast<std::size_t>(std::max(islandLevel - 1, 0));
    return index < config->shipRewards.size() ? &config->shipRewards[index] : nullptr;
}

const ShipReward* Prestige::GetShipReward() {
    return ShipRewardOfLevel(level);
}

const ShipReward* Prestige::GetNextShipReward() {
    return ShipRewardOfLevel(level + 1);
}

bool Prestige::IsOnLastIsland() {
    const PrestigeConfig* config = Config();
    return config && !config->islandNames.empty() &&
           static_cast<std::size_t>(std::max(level, 1)) >= config->islandNames.size();
}

std::string Prestige::GetCurrentIslandName() {
    const PrestigeConfig* config = Config();
    if (!config || config->islandNames.empty()) return {};
    // Held at both ends of the list: with 7 names, levels 7, 8 and 9 all give entry 6.
    const auto index =
        std::min(static_cast<std::size_t>(std::max(level - 1, 0)), config->islandNames.size() - 1);
    return config->islandNames[index];
}

bool Prestige::Upgrade(bool isSuperPrestige) {
    if (!AreCriteriaMet()) return false;
    // Read before anything is booked, because the gain depends on both level and collectedAmount,
    // which change below.
    double gain = GetNextMultiplier();
    if (isSuperPrestige) {
        const ItemConfig* hardCurrency = GM::Instance() ? GM::Instance()->HardCurrencyConfig() : nullptr;
        // Payment comes before the record changes, so a refused one leaves level, points and
        // multiplier as they were.
        if (!hardCurrency || !inventory_.Spend(hardCurrency->id, Balance()->superPrestigePrice)) {
            Log::Wrn("[Prestige] The super prestige could not be paid; the island stays as it is");
            return false;
        }
        gain *= 2;
    }
    // A gain of 1 or less is replaced by 2, after any doubling: 1.5 adds 1.5, while a super
    // prestige with 0.5 doubles to 1 and adds 2.
    multiplier += gain > 1 ? gain : 2;
    level += 1;
    // Surplus points are not carried over; they count only through the extra steps in
    // GetNextMultiplier. lastAmount_ stays, since the items themselves are not taken here.
    collectedAmount = 0;
    // The level has already moved on, so this is the ship of the island just reached.
    if (const ShipReward* ship = GetShipReward()) ship->Execute();
    Events::OnPrestigeUpgraded.Raise();
    AnalConsts::PrestigeLevelUp(level);
    return true;
}

void Prestige::DescribeFields(FieldVisitor& fields) {
    fields("level", level);
    fields("collectedAmount", collectedAmount);
    fields("multiplier", multiplier);
}

void Prestige::OnItemChanged(uint64_t id) {
    const PrestigeConfig* config = Config();
    if (!config || id != config->item.id) return;
    const double amount = inventory_.GetAmount(id);
    // Only rises count, so spending the item costs no points: going from 10 to 4 adds 0, and from
    // 4 to 9 then adds 5.
    collectedAmount += std::max(amount - lastAmount_, 0.0);
    lastAmount_ = amount;
}

double Prestige::PrestigeItemAmount() {
    const PrestigeConfig* config = Config();
    return config ? inventory_.GetAmount(config->item.id) : 0;
}
