#pragma once

// How many levels one upgrade press buys: the player's choice in the upgrade mode.
enum class UpgradeAmount { One, Ten, Hundred, Max };

// The levels of a fixed amount; Max depends on the player's coins (Generator::LevelsToBuy).
constexpr int LevelCount(UpgradeAmount amount) {
    switch (amount) {
        case UpgradeAmount::Ten:
            return 10;
        case UpgradeAmount::Hundred:
            return 100;
        default:
            return 1;
    }
}
