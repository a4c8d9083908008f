#include "core/items/Rounding.h"

#include <cmath>

double RoundHalfToEven(double amount) {
    // The game never changes the floating-point rounding mode, which rounds to nearest, halves to even.
    return std::nearbyint(amount);
}
