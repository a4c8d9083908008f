/*
 * Draws all its random values from one lazily created 64-bit Mersenne Twister, so a Seed call
 * restarts the sequence for every later draw. Both Roll overloads compare their chance with a
 * whole draw of 0 … 99.
 */
#include "core/MRnd.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "core/Log.h"

namespace {

constexpr int kPercentDraws = 100;

std::mt19937_64& Generator() {
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}

int RollDraw() {
    return static_cast<int>(MRnd::UniformIndex(kPercentDraws));
}

}  // namespace

void MRnd::Seed(uint64_t seed) {
    Generator().seed(seed);
}

bool MRnd::Roll(int percent) {
    // The comparison is strict: 30 succeeds on draws 0 … 29.
    return RollDraw() < std::clamp(percent, 0, 100);
}

bool MRnd::Roll(float percent) {
    // The draw is whole, so 12.5 succeeds on 0 … 12, the same draws as 13.
    return std::clamp(percent, 0.f, 100.f) > static_cast<float>(RollDraw());
}

int MRnd::RandomRange(int minimum, int maximum) {
    if (minimum > maximum) {
        Log::Wrn("[MRnd] RandomRange with minimum " + std::to_string(minimum) + " above maximum " +
                 std::to_string(maximum) + "; returning the minimum.");
        return minimum;
    }
    return std::uniform_int_distribution<int>(minimum, maximum)(Generator());
}

double MRnd::RandomRange(double minimum, double maximum) {
    return (maximum - minimum) * Uniform01() + minimum;
}

float MRnd::ExponentialProgress01(float progress) {
    // Written as a negation so that NaN also returns 0 and never reaches the logarithm.
    if (!(progress > 0)) return 0;
    return std::clamp(std::log(progress) / std::log(50.f) + 1.f, 0.f, 1.f);
}

double MRnd::Uniform01() {
    // The top 53 bits make every double of [0, 1) on a grid of 2^-53; 1 itself cannot come.
    return static_cast<double>(Generator()() >> 11) * 0x1.0p-53;
}

std::size_t MRnd::UniformIndex(std::size_t count) {
    // The upper bound is inclusive; a count of 0 would wrap it to the largest size_t.
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(Generator());
}

void MRnd::ReportEmptyCollection() {
    Log::Err("[MRnd] RandomElement of an empty collection.");
}
