/*
 * Keeps the chosen amount as an integer in the key-value store and steps it round the choices.
 */
#include "presentation/buildings/UpgradeAmountChoice.h"

#include <string_view>

#include "engine/KeyValueStore.h"

namespace {

constexpr std::string_view kKey = "upgradeAmount";
constexpr int kChoices = 4;

}  // namespace

UpgradeAmount UpgradeAmountChoice::Current() {
    const int stored = engine::KeyValueStore::GetInt(kKey, 0);
    // A stored number outside 0 to 3 falls back to One.
    return stored >= 0 && stored < kChoices ? static_cast<UpgradeAmount>(stored) : UpgradeAmount::One;
}

void UpgradeAmountChoice::Next() {
    // From 3, (3 + 1) % 4 returns to 0. The store is written before the signal, so listeners
    // calling Current read the new choice.
    engine::KeyValueStore::SetInt(kKey, (static_cast<int>(Current()) + 1) % kChoices);
    Changed().Raise();
}

std::string UpgradeAmountChoice::Caption(UpgradeAmount amount) {
    switch (amount) {
        case UpgradeAmount::Ten:
            return "×10";
        case UpgradeAmount::Hundred:
            return "×100";
        case UpgradeAmount::Max:
            return "Max";
        default:
            return "×1";
    }
}

engine::Signal<>& UpgradeAmountChoice::Changed() {
    static engine::Signal<> changed;
    return changed;
}
