/*
 * Holds the one source the economy reads from, and hands out the numbers by which readers notice
 * that it or its modifier lists have changed.
 */
#include "economy/modifiers/EconomyInputs.h"

namespace {

std::unique_ptr<EconomyInputs>& Installed() {
    static std::unique_ptr<EconomyInputs> installed = std::make_unique<EconomyInputs>();
    return installed;
}

}  // namespace

EconomyInputs& EconomyInputs::Current() {
    return *Installed();
}

void EconomyInputs::Install(std::unique_ptr<EconomyInputs> inputs) {
    static uint64_t installations = 0;
    Installed() = inputs ? std::move(inputs) : std::make_unique<EconomyInputs>();
    // Numbers start at 1; the source made on first use keeps 0.
    Installed()->installation_ = ++installations;
}

uint64_t EconomyInputs::NextModsRevision() {
    static uint64_t revisions = 0;
    return ++revisions;
}
