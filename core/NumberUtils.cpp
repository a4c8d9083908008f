#include "core/NumberUtils.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>

#include "core/Events.h"
#include "engine/KeyValueStore.h"

namespace {

// The doubled letters skip OO, PP, QQ, RR and VV.
constexpr std::array<std::string_view, 35> kUnits = {
    "",   "K",  "M",   "B",   "T",   "AA",  "BB",  "CC",  "DD",  "EE",  "FF", "GG",
    "HH", "II", "JJ",  "KK",  "LL",  "MM",  "NN",  "SS",  "TT",  "UU",  "WW", "XX",
    "YY", "ZZ", "AAA", "BBB", "CCC", "DDD", "EEE", "FFF", "GGG", "HHH", "III"};

constexpr int kUnitCount = static_cast<int>(kUnits.size());
constexpr int kLetterCount = 26;

// The largest k with 1000^k <= value, for value >= 1. Starts from the logarithm and corrects its rounding,
// so exact powers such as 10^15 land on their own suffix.
int PowerOfThousand(double value) {
    int k = static_cast<int>(std::log10(value) / 3);
    while (k > 0 && std::pow(1000.0, k) > value) --k;
    while (std::pow(1000.0, k + 1) <= value) ++k;
    return k;
}

int PowerOfTen(double value) {
    int e = static_cast<int>(std::log10(value));
    while (e > 0 && std::pow(10.0, e) > value) --e;
    while (std::pow(10.0, e + 1) <= value) ++e;
    return e;
}

// The value over the divisor with at most two decimals, truncated. Multiplying before dividing, in extended
// precision, keeps 1150 at 115 hundredths of a K instead of 114.99…; the divisor is the same double the
// power was chosen with, so the nearest double to a power still reads as exactly 1.
std::string Mantissa(double value, double divisor) {
    const long double scaled = static_cast<long double>(value) * 100 / static_cast<long double>(divisor);
    const auto hundredths = static_cast<long long>(std::floor(scaled));
    std::string text = std::to_string(hundredths / 100);
    if (const long long decimals = hundredths % 100; decimals != 0) {
        text += '.';
        text += static_cast<char>('0' + decimals / 10);
        if (decimals % 10 != 0) text += static_cast<char>('0' + decimals % 10);
    }
    return text;
}

NumberUtils::Notation notation = NumberUtils::Notation::Letters;

}  // namespace

std::string NumberUtils::Suffix(int k) {
    if (k < 0) return "XYZ";
    if (k < kUnitCount) return std::string(kUnits[static_cast<std::size_t>(k)]);
    const int index = k - kUnitCount;
    return {static_cast<char>(charA + index / kLetterCount), static_cast<char>(charA + index % kLetterCount)};
}

std::string NumberUtils::Format(double value) {
    return Format(value, notation);
}

std::string NumberUtils::Format(double value, Notation as) {
    if (!(value >= 1)) return "0";
    value = std::min(value, std::numeric_limits<double>::max());
    const int k = PowerOfThousand(value);
    if (k == 0 || as == Notation::Letters) return Mantissa(value, std::pow(1000.0, k)) + Suffix(k);
    if (as == Notation::Engineering)
        return Mantissa(value, std::pow(1000.0, k)) + "e" + std::to_string(3 * k);
    const int exponent = PowerOfTen(value);
    return Mantissa(value, std::pow(10.0, exponent)) + "e" + std::to_string(exponent);
}

NumberUtils::Notation NumberUtils::CurrentNotation() {
    return notation;
}

void NumberUtils::SetNotation(Notation chosen) {
    const bool changed = chosen != notation;
    notation = chosen;
    engine::KeyValueStore::SetInt(kNotationKey, static_cast<int>(chosen));
    if (changed) Events::OnNotationChanged.Raise();
}

void NumberUtils::LoadNotation() {
    const int stored = engine::KeyValueStore::GetInt(kNotationKey, 0);
    notation = stored == 1 ? Notation::Scientific : stored == 2 ? Notation::Engineering : Notation::Letters;
}
