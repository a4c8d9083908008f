#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <type_traits>

// The game's one random source, for the main thread. Seeded unpredictably on first use; tests seed it.
class MRnd {
public:
    static void Seed(uint64_t seed);

    // True with the given chance in percent: 0 never succeeds, 100 always does.
    static bool Roll(int percent);
    static bool Roll(float percent);

    // A uniform int in minimum … maximum, both included.
    static int RandomRange(int minimum, int maximum);
    // A uniform double in [minimum, maximum): maximum itself never comes.
    static double RandomRange(double minimum, double maximum);

    // A uniform element of the collection; nullptr, with an error logged, when it is empty.
    template <std::ranges::random_access_range Range>
    static auto* RandomElement(Range& collection);

    // A weighted choice: each item's chance is its weight over the sum of weights. nullptr when nothing can
    // be picked (no items, or every weight 0 and the draw above 0).
    template <std::ranges::forward_range Range, class WeightSelector>
    static auto* Pick(Range& sequence, WeightSelector weightSelector);

    // Stretches small progress values over 0 … 1: log base 50 of progress, plus 1, clamped (1/50 → 0, 1 → 1).
    static float ExponentialProgress01(float progress);

    // A uniform double in [0, 1).
    static double Uniform01();
    // A uniform index in 0 … count − 1; count must not be 0.
    static std::size_t UniformIndex(std::size_t count);

private:
    static void ReportEmptyCollection();
};

template <std::ranges::random_access_range Range>
auto* MRnd::RandomElement(Range& collection) {
    using Element = std::remove_reference_t<std::ranges::range_reference_t<Range>>;
    const auto count = static_cast<std::size_t>(std::ranges::size(collection));
    if (count == 0) {
        ReportEmptyCollection();
        return static_cast<Element*>(nullptr);
    }
    return &std::ranges::begin(collection)[static_cast<std::ptrdiff_t>(UniformIndex(count))];
}

template <std::ranges::forward_range Range, class WeightSelector>
auto* MRnd::Pick(Range& sequence, WeightSelector weightSelector) {
    using Element = std::remove_reference_t<std::ranges::range_reference_t<Range>>;
    float total = 0;
    for (auto& item : sequence) total += static_cast<float>(weightSelector(item));
    const double target = Uniform01() * total;
    float running = 0;
    for (auto& item : sequence) {
        running += static_cast<float>(weightSelector(item));
        if (target <= running) return &item;
    }
    return static_cast<Element*>(nullptr);
}
