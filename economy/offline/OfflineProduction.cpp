/*
 * Answers offline income requests from the loaded player's buildings through one replaceable,
 * process-wide source; without a loaded player there is no income and nothing is skipped.
 */
#include "economy/offline/OfflineProduction.h"

#include "core/App.h"
#include "core/Player.h"

namespace {

// Created on first use, so the source exists whichever caller comes first. Install never leaves it
// null, which is why Current can dereference it unchecked.
std::unique_ptr<OfflineProduction>& Installed() {
    static std::unique_ptr<OfflineProduction> installed = std::make_unique<OfflineProduction>();
    return installed;
}

}  // namespace

std::vector<BuildingIncome> OfflineProduction::CalculateProducedAmountInTime(int seconds) {
    if (!App::Player) return {};
    return App::Player->generators.CalculateProducedByBuilding(seconds);
}

void OfflineProduction::SkipTime(int seconds) {
    if (App::Player) App::Player->generators.SkipTime(seconds);
}

OfflineProduction& OfflineProduction::Current() {
    return *Installed();
}

void OfflineProduction::Install(std::unique_ptr<OfflineProduction> production) {
    Installed() = production ? std::move(production) : std::make_unique<OfflineProduction>();
}
