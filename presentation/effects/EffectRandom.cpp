/*
 * Draws its numbers from one shared generator with a fixed seed, so the same sequence of calls
 * gives the same values in each run.
 */
#include "presentation/effects/EffectRandom.h"

#include <random>

namespace {

std::mt19937& Source() {
    static std::mt19937 source{20240611u};
    return source;
}

}  // namespace

namespace effect_random {

double Uniform01() {
    return std::uniform_real_distribution<double>(0, 1)(Source());
}

double Range(double minimum, double maximum) {
    return minimum + Uniform01() * (maximum - minimum);
}

int Range(int minimum, int maximum) {
    // The standard distribution requires ordered bounds, so a reversed range yields its minimum.
    if (maximum <= minimum) return minimum;
    return std::uniform_int_distribution<int>(minimum, maximum)(Source());
}

}  // namespace effect_random
