/*
 * Rounds only the final product, not the power: 10 × 1.5^2 = 22.5 becomes 22.
 */
#include "core/rewards/LevelScaling.h"

#include <cmath>

#include "core/items/Rounding.h"

double ScaleByLevel(double amount, float multiplier, int level) {
    const float growth = std::pow(multiplier, static_cast<float>(level));
    return RoundHalfToEven(amount * static_cast<double>(growth));
}
