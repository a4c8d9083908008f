/*
 * Collects a run's samples and milestones and measures the gaps between actions. AddMilestone
 * opens a new island's entry at a prestige, and NoteAction closes the gap since the previous
 * action. Times are expected in rising order.
 */
#include "tools/simulator/RunRecord.h"

#include <algorithm>

#include "engine/NumberText.h"

// Starting from a fresh record also restores the first island's entry in openingWaits_, which
// NoteAction needs for back().
void RunRecord::Clear() {
    *this = RunRecord{};
}

void RunRecord::AddMilestone(Milestone::Kind kind, std::string name, int seconds) {
    milestones_.push_back({kind, seconds, std::move(name)});
    if (kind == Milestone::Kind::Prestige) {
        islandStart_ = seconds;
        openingWaits_.push_back(0);
    }
}

void RunRecord::NoteAction(int seconds) {
    if (seconds - lastAction_ > longestWait_) {
        longestWait_ = seconds - lastAction_;
        longestWaitStart_ = lastAction_;
    }
    const int waitStart = std::max(lastAction_, islandStart_);
    // The start of the wait decides. On an island begun at 3600, a wait from 5000 to 6000 starts
    // after 1400 seconds, under 1800, and counts in full.
    if (waitStart - islandStart_ < kOpeningSeconds)
        openingWaits_.back() = std::max(openingWaits_.back(), seconds - waitStart);
    lastAction_ = seconds;
}

std::string RunRecord::TimelineCsv() const {
    std::string csv =
        "seconds,soft_currency,income_per_second,prestige_points,prestige_level,buildings_bought,"
        "skill_points,researches,longest_wait\n";
    for (const TimelineSample& sample : samples_) {
        // The order of the fields must match the header above.
        csv += std::to_string(sample.seconds) + ',' + engine::ShortestText(sample.softCurrency) + ',' +
               engine::ShortestText(sample.incomePerSecond) + ',' +
               engine::ShortestText(sample.prestigePoints) + ',' + std::to_string(sample.prestigeLevel) +
               ',' + std::to_string(sample.buildingsBought) + ',' + engine::ShortestText(sample.skillPoints) +
               ',' + std::to_string(sample.researches) + ',' + std::to_string(sample.longestWait) + '\n';
    }
    return csv;
}
