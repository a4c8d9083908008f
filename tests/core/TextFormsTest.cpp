/*
 * Pins down the exact text shown for amounts and countdowns, and the bounds of the range checks.
 * Amounts are cut to two decimals, never rounded up, and then get a letter suffix or an exponent.
 * The chosen notation is global and can be stored, so the test that changes it puts the default
 * back for those that follow. The remaining tests are tables of an input and its expected result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <set>
#include <string>

#include "core/IntExtensions.h"
#include "core/MinMax.h"
#include "core/NumberUtils.h"
#include "engine/KeyValueStore.h"

namespace {

// An amount and its text in the default notation.
struct FormatCase {
    double value;
    const char* text;

    // Defined as a friend so GoogleTest finds it through the argument's type and prints a readable
    // case.
    friend void PrintTo(const FormatCase& c, std::ostream* out) { *out << c.value << " → " << c.text; }
};

class NumberFormatTest : public ::testing::TestWithParam<FormatCase> {};

// Format and ToPrice must agree on each row.
TEST_P(NumberFormatTest, AmountsShowTwoTruncatedDecimalsAndTheirSuffix) {
    EXPECT_EQ(NumberUtils::Format(GetParam().value), GetParam().text);
    EXPECT_EQ(NumberUtils::ToPrice(GetParam().value), GetParam().text);
}

// Amounts below 1 and NaN show as 0. 999999 is 999.999 thousands and is cut to 999.99K, not
// rounded to 1000K. 1150 is a delicate row: 1.15 * 100 in doubles lands just under 115, where
// plain truncation would give 1.14K. 1e183 is the 61st power of a thousand, 26 past the "aa" at
// 35, which gives "ba".
INSTANTIATE_TEST_SUITE_P(
    NumberUtils, NumberFormatTest,
    ::testing::Values(FormatCase{-3, "0"}, FormatCase{0, "0"}, FormatCase{0.5, "0"}, FormatCase{1, "1"},
                      FormatCase{12.5, "12.5"}, FormatCase{999.999, "999.99"}, FormatCase{1000, "1K"},
                      FormatCase{1150, "1.15K"}, FormatCase{1500, "1.5K"}, FormatCase{1050, "1.05K"},
                      FormatCase{999999, "999.99K"}, FormatCase{1000000, "1M"}, FormatCase{1234567, "1.23M"},
                      FormatCase{1e15, "1AA"}, FormatCase{1e57, "1SS"}, FormatCase{2.5e66, "2.5WW"},
                      FormatCase{1e105, "1aa"}, FormatCase{1e108, "1ab"}, FormatCase{1e183, "1ba"},
                      FormatCase{NAN, "0"}));

// One amount in both exponent notations; below 1000 the two texts are the same.
struct NotationCase {
    double value;
    const char* scientific;
    const char* engineering;

    friend void PrintTo(const NotationCase& c, std::ostream* out) { *out << c.value; }
};

class NotationTest : public ::testing::TestWithParam<NotationCase> {};

TEST_P(NotationTest, ScientificAndEngineeringKeepTheTruncatedDecimals) {
    using Notation = NumberUtils::Notation;
    EXPECT_EQ(NumberUtils::Format(GetParam().value, Notation::Scientific), GetParam().scientific);
    EXPECT_EQ(NumberUtils::Format(GetParam().value, Notation::Engineering), GetParam().engineering);
}

// Scientific keeps one digit before the point, while engineering uses exponents divisible by
// three: 12345 is 1.23e4 in one and 12.34e3 in the other. Infinity is shown as the largest finite
// double.
INSTANTIATE_TEST_SUITE_P(
    NumberUtils, NotationTest,
    ::testing::Values(NotationCase{0.5, "0", "0"}, NotationCase{999.999, "999.99", "999.99"},
                      NotationCase{1000, "1e3", "1e3"}, NotationCase{1150, "1.15e3", "1.15e3"},
                      NotationCase{12345, "1.23e4", "12.34e3"}, NotationCase{999999, "9.99e5", "999.99e3"},
                      NotationCase{1e15, "1e15", "1e15"}, NotationCase{1.239e16, "1.23e16", "12.39e15"},
                      NotationCase{2.5e66, "2.5e66", "2.5e66"}, NotationCase{1e300, "1e300", "1e300"},
                      NotationCase{INFINITY, "1.79e308", "179.76e306"}));

TEST(NumberUtilsTest, TheChosenNotationIsTheOneEveryAmountUsesAndTheNextStartReadsIt) {
    NumberUtils::SetNotation(NumberUtils::Notation::Scientific);
    EXPECT_EQ(NumberUtils::Format(1234567), "1.23e6");

    engine::KeyValueStore::SetInt(NumberUtils::kNotationKey, 2);  // as saved by an earlier session
    // Replaces the notation set above with the stored one, as a new start would.
    NumberUtils::LoadNotation();
    EXPECT_EQ(NumberUtils::Format(1234567), "1.23e6") << "engineering: 1.23 is already a power of a thousand";
    // This amount tells the two notations apart, since scientific would show 1.23e7.
    EXPECT_EQ(NumberUtils::Format(12345678), "12.34e6");

    // An unknown number must fall back to suffixes and not keep the engineering notation loaded
    // before.
    engine::KeyValueStore::SetInt(NumberUtils::kNotationKey, 7);  // a value no build wrote
    NumberUtils::LoadNotation();
    EXPECT_EQ(NumberUtils::Format(1234567), "1.23M");
    // Removes the stored value. The notation in memory is already back at the default through the
    // load above, so later tests see suffixes.
    engine::KeyValueStore::DeleteKey(NumberUtils::kNotationKey);
}

TEST(NumberUtilsTest, TheSuffixTableSkipsTheConfusingDoubledLetters) {
    // A set drops duplicates, so a size of 35 proves that the suffixes for 0 to 34 are distinct.
    std::set<std::string> suffixes;
    for (int k = 0; k < 35; ++k) suffixes.insert(NumberUtils::Suffix(k));

    EXPECT_EQ(suffixes.size(), 35u);
    for (const char* skipped : {"OO", "PP", "QQ", "RR", "VV"})
        EXPECT_FALSE(suffixes.contains(skipped)) << skipped;
    // The argument is the power of a thousand, so 18 stands for 1e54. The skipped pairs make 19
    // follow with "SS". The table ends at 34, the lowercase pairs start at 35, and a negative
    // power gives the marker "XYZ".
    EXPECT_EQ(NumberUtils::Suffix(18), "NN");
    EXPECT_EQ(NumberUtils::Suffix(19), "SS");
    EXPECT_EQ(NumberUtils::Suffix(34), "III");
    EXPECT_EQ(NumberUtils::Suffix(35), "aa");
    EXPECT_EQ(NumberUtils::Suffix(-1), "XYZ");
}

// Infinity has no digits to cut, so it must be replaced by the largest double before it is
// formatted.
TEST(NumberUtilsTest, InfiniteAmountsShowTheLargestFiniteOne) {
    EXPECT_EQ(NumberUtils::Format(INFINITY), NumberUtils::Format(1.7976931348623157e308));
}

struct DurationCase {
    int seconds;
    const char* text;

    friend void PrintTo(const DurationCase& c, std::ostream* out) { *out << c.seconds << " → " << c.text; }
};

class DurationTextTest : public ::testing::TestWithParam<DurationCase> {};

// Seconds are shown even when they are 0, so the text is never empty.
TEST_P(DurationTextTest, CountdownsLeaveOutZeroPartsButAlwaysShowSeconds) {
    EXPECT_EQ(IntExtensions::Time(GetParam().seconds), GetParam().text);
}

// 3605 is 1 h, 0 min and 5 s, and the empty minutes are left out: 01h:05s. 90061 is 86400 + 3600 +
// 60 + 1, one of each part. Two digits are a minimum, so 100 days keep three. For -3725 the
// remainder by 60 is -5 and the larger negative parts aren't shown.
INSTANTIATE_TEST_SUITE_P(IntExtensions, DurationTextTest,
                         ::testing::Values(DurationCase{0, "00s"}, DurationCase{59, "59s"},
                                           DurationCase{60, "01m:00s"}, DurationCase{3725, "01h:02m:05s"},
                                           DurationCase{3605, "01h:05s"}, DurationCase{86400, "01d:00s"},
                                           DurationCase{90061, "01d:01h:01m:01s"},
                                           DurationCase{100 * 86400, "100d:00s"}, DurationCase{-5, "-05s"},
                                           DurationCase{-3725, "-05s"}));

struct RangeCase {
    int value;
    bool inside;
};

class RangeTest : public ::testing::TestWithParam<RangeCase> {};

// The same bounds go through the struct and both helper functions, so the three can't drift apart.
// The small whole numbers convert to float exactly, which keeps the float check at the ends
// reliable.
TEST_P(RangeTest, RangesIncludeBothEnds) {
    const auto [value, inside] = GetParam();
    MinMaxInt range;
    range.minValue = 3;
    range.maxValue = 7;

    EXPECT_EQ(range.IsInRange(value), inside);
    EXPECT_EQ(IntExtensions::IsInRange(value, 3, 7), inside);
    EXPECT_EQ(FloatExtensions::IsInRange(static_cast<float>(value), 3.f, 7.f), inside);
}

// Tests both ends, the first value beyond each, and one in the middle.
INSTANTIATE_TEST_SUITE_P(Ranges, RangeTest,
                         ::testing::Values(RangeCase{2, false}, RangeCase{3, true}, RangeCase{5, true},
                                           RangeCase{7, true}, RangeCase{8, false}));

}  // namespace
