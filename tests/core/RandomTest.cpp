/*
 * Checks the random helpers: percentage rolls, ranges, picking an element with and without
 * weights, and a curve that stretches small progress values. Random results are tested by drawing
 * many times from a fixed seed and looking at counts, while edge cases such as empty collections
 * and inverted ranges are checked by return value and, for some, by log message.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "core/MRnd.h"
#include "tests/support/HeadlessEngine.h"

namespace {

constexpr int kDraws = 4000;

class RandomTest : public ::testing::Test {
protected:
    // Seeding before each test makes its draws repeatable and independent of which tests ran
    // earlier.
    RandomTest() { MRnd::Seed(20240501); }
    LogCapture logs;
};

// Each success adds one to a sum, so two rolls per pass must give exactly 8000 at a hundred
// percent. Chances outside 0 to 100 act like the nearer end.
TEST_F(RandomTest, ZeroPercentNeverSucceedsAndHundredAlwaysDoes) {
    int zeroSuccesses = 0;
    int hundredSuccesses = 0;
    int belowZero = 0;
    int aboveHundred = 0;
    for (int i = 0; i < kDraws; ++i) {
        zeroSuccesses += MRnd::Roll(0) + MRnd::Roll(0.f);
        hundredSuccesses += MRnd::Roll(100) + MRnd::Roll(100.f);
        belowZero += MRnd::Roll(-20);
        aboveHundred += MRnd::Roll(250.f);
    }

    EXPECT_EQ(zeroSuccesses, 0);
    EXPECT_EQ(belowZero, 0);
    EXPECT_EQ(hundredSuccesses, 2 * kDraws);
    EXPECT_EQ(aboveHundred, kDraws);
}

TEST_F(RandomTest, IntRangesIncludeBothEndsAndDoubleRangesNeverReachTheTop) {
    std::array<int, 4> seen{};
    bool doubleInRange = true;
    for (int i = 0; i < kDraws; ++i) {
        const int value = MRnd::RandomRange(2, 5);
        ASSERT_TRUE(value >= 2 && value <= 5) << value;
        // Values 2 to 5 map to slots 0 to 3. With about 1000 draws expected per slot, an empty one
        // means that an end of the range is excluded.
        ++seen[static_cast<std::size_t>(value - 2)];
        const double real = MRnd::RandomRange(1.0, 1.5);
        doubleInRange = doubleInRange && real >= 1.0 && real < 1.5;
    }

    for (int count : seen) EXPECT_GT(count, 0);
    EXPECT_TRUE(doubleInRange);
    // A range of one value is valid and is not treated as inverted.
    EXPECT_EQ(MRnd::RandomRange(3, 3), 3);
}

TEST_F(RandomTest, AnInvertedIntRangeWarnsAndGivesItsMinimum) {
    // The first argument is returned as it stands; the ends are not swapped.
    EXPECT_EQ(MRnd::RandomRange(9, 4), 9);
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "[MRnd] RandomRange"));
}

TEST_F(RandomTest, RandomElementReturnsAMemberOrNothingForAnEmptyCollection) {
    std::vector<std::string> names{"Ana", "Bo", "Cy"};
    std::vector<std::string> none;

    const std::string* picked = MRnd::RandomElement(names);
    const std::string* fromNothing = MRnd::RandomElement(none);

    ASSERT_NE(picked, nullptr);
    // The result must point into the vector itself, so it is an element and not a copy, and is
    // usable only while the vector is unchanged.
    EXPECT_GE(picked, names.data());
    EXPECT_LT(picked, names.data() + names.size());
    EXPECT_EQ(fromNothing, nullptr);
    EXPECT_TRUE(logs.Contains(engine::log::Level::Error, "[MRnd] RandomElement of an empty collection."));
}

struct Weighted {
    const char* name;
    float weight;
};

// The weights add up to 1 + 0 + 3 = 4, so 4000 draws should give about 1000 and 3000, each allowed
// to be off by 200. The weightless item sits in the middle, where a slip at a boundary between
// neighbours would pick it.
TEST_F(RandomTest, PickFollowsTheWeightsAndNeverTakesAWeightlessItemAmongOthers) {
    std::vector<Weighted> items{{"rare", 1}, {"never", 0}, {"common", 3}};
    std::array<int, 3> counts{};
    for (int i = 0; i < kDraws; ++i) {
        const Weighted* item = MRnd::Pick(items, [](const Weighted& w) { return w.weight; });
        ASSERT_NE(item, nullptr);
        // Pick returns a pointer into the vector, so subtracting its start gives the index.
        ++counts[static_cast<std::size_t>(item - items.data())];
    }

    EXPECT_EQ(counts[1], 0);
    // A quarter and three quarters, within a wide margin for the draw.
    EXPECT_NEAR(counts[0], kDraws / 4, kDraws / 20);
    EXPECT_NEAR(counts[2], kDraws * 3 / 4, kDraws / 20);
}

TEST_F(RandomTest, PickOfNothingGivesNothing) {
    std::vector<Weighted> empty;

    EXPECT_EQ(MRnd::Pick(empty, [](const Weighted& w) { return w.weight; }), nullptr);
}

struct ProgressCase {
    const char* name;
    float progress;
    float stretched;

    // GoogleTest finds this function by argument lookup and prints the case name in place of raw
    // bytes.
    friend void PrintTo(const ProgressCase& c, std::ostream* out) { *out << c.name; }
};

class ExponentialProgressTest : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(ExponentialProgressTest, SmallProgressIsStretched) {
    EXPECT_NEAR(MRnd::ExponentialProgress01(GetParam().progress), GetParam().stretched, 1e-5f);
}

// The expected values agree with 1 + ln(p) / ln(50), held between 0 and 1: a fiftieth gives 0, one
// over root fifty (about 0.141) gives 0.5, and 1 gives 1. Zero and negative progress have no
// logarithm and must still give 0.
INSTANTIATE_TEST_SUITE_P(MRnd, ExponentialProgressTest,
                         ::testing::Values(ProgressCase{"Nothing", 0, 0}, ProgressCase{"Negative", -1, 0},
                                           ProgressCase{"BelowAFiftieth", 0.001f, 0},
                                           ProgressCase{"AFiftieth", 1.f / 50, 0},
                                           ProgressCase{"OneOverRootFifty", 1.f / std::sqrt(50.f), 0.5f},
                                           ProgressCase{"Whole", 1, 1}, ProgressCase{"Beyond", 3, 1}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
