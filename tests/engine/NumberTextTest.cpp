/*
 * Checks the engine's conversions between numbers and text against the standard library.
 * Hand-picked values and generated samples go through one shared check, which writes each value,
 * compares the text with that of std::to_chars, reads it back and compares the bits. A second test
 * gives the reader fixed texts, well formed and malformed, and expects either a value or an empty
 * optional.
 */
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/NumberText.h"

namespace {

template <class Real>
std::string StandardText(Real value) {
    // The longest shortest-form double, such as -1.7976931348623157e+308, takes 24 characters, so
    // the buffer always suffices and the error code needs no check.
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, value);
    // std::to_chars writes no terminating zero, so the end pointer has to mark the length.
    return std::string(text, written.ptr);
}

// Values where the layout or the digits are easy to get wrong: the switch between fixed and scientific
// notation, whole numbers beyond the exact integers, the ends of the range and subnormals.
const std::vector<double> kEdgeDoubles = {0.0,
                                          -0.0,
                                          0.1,
                                          -1.5,
                                          100.0,
                                          1e5,
                                          123000000.0,
                                          1e15,
                                          1e16,
                                          1.2345678901234568e17,
                                          1.2345678901234568e20,
                                          1e21,
                                          1e22,
                                          1e23,
                                          0.0001,
                                          0.001,
                                          1.5e-7,
                                          9007199254740993.0,
                                          std::numeric_limits<double>::max(),
                                          std::numeric_limits<double>::min(),
                                          std::numeric_limits<double>::denorm_min(),
                                          std::numeric_limits<double>::epsilon(),
                                          1.0 / 3.0,
                                          2.0 / 3.0 * 1e-300};

// Every power of two with its neighbours (where a value's rounding interval is lopsided), then random bit
// patterns, each from a fixed seed.
template <class Real, class Bits>
std::vector<Real> SampleValues(int randomCount) {
    std::vector<Real> values;
    // For double this starts at -1021 - 53 = -1074, the exponent of the smallest subnormal; for
    // float it starts at -125 - 24 = -149.
    for (int exponent = std::numeric_limits<Real>::min_exponent - std::numeric_limits<Real>::digits;
         exponent <= std::numeric_limits<Real>::max_exponent; ++exponent) {
        const Real power = std::ldexp(Real{1}, exponent);
        // The last exponent, 1024 for double, overflows to infinity and is left out.
        if (std::isinf(power) || power == 0) continue;
        // Below a power of two the spacing is half of that above it: the neighbours of 1.0 lie
        // 2^-53 below and 2^-52 above.
        values.insert(values.end(), {power, std::nextafter(power, Real{0}),
                                     std::nextafter(power, std::numeric_limits<Real>::infinity())});
    }
    std::mt19937_64 random(20251226);
    // The count is the total, powers included. For double, 2098 powers give 6294 values, so asking
    // for 60000 adds 53706 random ones.
    while (static_cast<int>(values.size()) < randomCount) {
        const Real value = std::bit_cast<Real>(static_cast<Bits>(random()));
        // Infinities and NaNs are drawn again and do not count towards the total.
        if (std::isfinite(value)) values.push_back(value);
    }
    return values;
}

// The value's bits, so that a read-back -0.0 differs from 0.0.
template <class Real>
auto BitsOf(Real value) {
    using Bits = std::conditional_t<sizeof(Real) == sizeof(uint64_t), uint64_t, uint32_t>;
    return std::bit_cast<Bits>(value);
}

template <class Real>
void ExpectStandardAndExact(const std::vector<Real>& values) {
    int mismatches = 0;
    for (const Real value : values) {
        const std::string text = engine::ShortestText(value);
        const std::optional<Real> read = engine::ParseReal<Real>(text);
        // The optional is tested before it is dereferenced, so a text that fails to read counts as
        // a mismatch.
        if (text == StandardText(value) && read && BitsOf(*read) == BitsOf(value)) continue;
        // Only the first ten mismatches are printed, but the total still fails the test. If both
        // printed texts are equal, the reading back went wrong.
        if (++mismatches <= 10)
            ADD_FAILURE() << "wrote " << text << ", std::to_chars writes " << StandardText(value);
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(NumberTextTest, WritesWhatStandardLibraryWritesAndReadsBackExactly) {
    ExpectStandardAndExact(kEdgeDoubles);
    // 16777217 is 2^24 + 1, which float cannot hold, so the literal becomes 16777216; 1e-45f
    // becomes the smallest subnormal.
    ExpectStandardAndExact(
        std::vector<float>{0.1f, 1e10f, 134217728.f, 16777217.f, 3.4028235e38f, 1e-45f, -2.5f});
    ExpectStandardAndExact(SampleValues<double, uint64_t>(60000));
    ExpectStandardAndExact(SampleValues<float, uint32_t>(30000));
}

TEST(NumberTextTest, ReadsTheWholeTextAsFromCharsDoes) {
    struct Case {
        std::string_view text;
        std::optional<double> value;
    };
    // Numbers out of range give no value in either direction, as 1e999 and 1e-400 show, while
    // 5e-324 is the smallest subnormal and still reads.
    const Case cases[] = {
        {"1.5", 1.5},
        {"-0.25", -0.25},
        {".5", 0.5},
        {"3", 3.0},
        {"1e3", 1000.0},
        {"2E-2", 0.02},
        {"inf", std::numeric_limits<double>::infinity()},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1.5x", std::nullopt},
        {"0x10", std::nullopt},
        {"abc", std::nullopt},
        {"1e999", std::nullopt},
        {"1e-400", std::nullopt},
        {"5e-324", 5e-324},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::ParseReal<double>(c.text), c.value) << '"' << c.text << '"';
    }
    // NaN never equals itself, so it cannot stand in the table above.
    EXPECT_TRUE(std::isnan(*engine::ParseReal<double>("nan")));
    // 1e39 fits a double but lies beyond the largest float, about 3.4e38.
    EXPECT_EQ(engine::ParseReal<float>("1e39"), std::nullopt);
    EXPECT_EQ(engine::ParseReal<float>("0.1"), 0.1f);
}

}  // namespace
