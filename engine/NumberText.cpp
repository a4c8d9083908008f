#include "engine/NumberText.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <type_traits>

// The C library's conversions work in the "C" locale, which the game never changes.
namespace engine {
namespace {

template <class Real>
Real Read(const char* text, char** end) {
    if constexpr (std::is_same_v<Real, float>) {
        return std::strtof(text, end);
    } else {
        return std::strtod(text, end);
    }
}

// A finite value as its significant digits (no trailing zeros) and the power of ten of the first digit.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

std::string Scientific(const Decimal& decimal) {
    std::string text(1, decimal.digits[0]);
    if (decimal.digits.size() > 1) text += "." + decimal.digits.substr(1);
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "e%c%02d", decimal.exponent < 0 ? '-' : '+',
                  std::abs(decimal.exponent));
    return text + exponent;
}

// A positive value correctly rounded to a number of significant digits.
Decimal Rounded(double value, int digits) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", digits - 1, value);
    Decimal decimal;
    const char* at = text;
    for (; *at != 'e'; ++at) {
        if (*at != '.') decimal.digits += *at;
    }
    decimal.exponent = std::atoi(at + 1);
    return decimal;
}

// The decimal one unit up in its last digit.
Decimal NextUp(Decimal decimal) {
    std::size_t at = decimal.digits.size();
    while (at > 0 && decimal.digits[at - 1] == '9') decimal.digits[--at] = '0';
    if (at > 0) {
        ++decimal.digits[at - 1];
    } else {
        decimal.digits.insert(0, 1, '1');
        ++decimal.exponent;
    }
    return decimal;
}

Decimal WithoutTrailingZeros(Decimal decimal) {
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0') decimal.digits.pop_back();
    return decimal;
}

template <class Real>
Real ReadBack(const Decimal& decimal) {
    return Read<Real>(Scientific(decimal).c_str(), nullptr);
}

// The fewest digits that read back as the positive value and, of those, the nearest to it: what std::to_chars
// writes. Usually the value correctly rounded; but just above a power of two the values that read back reach
// twice as far up as down, so when the nearest decimal lies below and too far, the next one up may still do.
template <class Real>
Decimal ShortestDecimal(Real value) {
    for (int digits = 1;; ++digits) {
        const Decimal rounded = Rounded(static_cast<double>(value), digits);
        const Real readBack = ReadBack<Real>(rounded);
        if (readBack == value || digits == std::numeric_limits<Real>::max_digits10) {
            return WithoutTrailingZeros(rounded);
        }
        if (readBack < value) {
            const Decimal up = NextUp(rounded);
            if (ReadBack<Real>(up) == value) return WithoutTrailingZeros(up);
        }
    }
}

// Fixed notation; a whole number is written with all its digits, the exact value, as std::to_chars does.
template <class Real>
std::string Fixed(const Decimal& decimal, Real magnitude) {
    const int count = static_cast<int>(decimal.digits.size());
    if (decimal.exponent >= count - 1) {
        char text[400];
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(magnitude));
        return text;
    }
    if (decimal.exponent >= 0) {
        const auto point = static_cast<std::size_t>(decimal.exponent + 1);
        return decimal.digits.substr(0, point) + "." + decimal.digits.substr(point);
    }
    return "0." + std::string(static_cast<std::size_t>(-decimal.exponent - 1), '0') + decimal.digits;
}

template <class Real>
std::string Shortest(Real value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isinf(value)) return sign + "inf";
    const Real magnitude = std::fabs(value);
    const Decimal decimal = ShortestDecimal(magnitude);
    std::string fixed = Fixed(decimal, magnitude);
    std::string scientific = Scientific(decimal);
    return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// What std::from_chars accepts in its general format: no leading space or plus sign, no hexadecimal.
bool LooksLikeNumber(std::string_view text) {
    if (!text.empty() && text[0] == '-') text.remove_prefix(1);
    if (text.empty()) return false;
    if (IsDigit(text[0]) || text[0] == '.') return text.find_first_of("xX") == std::string_view::npos;
    return text[0] == 'i' || text[0] == 'I' || text[0] == 'n' || text[0] == 'N';
}

}  // namespace

std::string ShortestText(double value) {
    return Shortest(value);
}

std::string ShortestText(float value) {
    return Shortest(value);
}

template <class Real>
std::optional<Real> ParseReal(std::string_view text) {
    if (!LooksLikeNumber(text)) return std::nullopt;
    const std::string terminated(text);
    char* end = nullptr;
    errno = 0;
    const Real value = Read<Real>(terminated.c_str(), &end);
    if (end != terminated.c_str() + terminated.size()) return std::nullopt;
    // Out of range, as std::from_chars has it: too large, or too small for anything but zero (a subnormal
    // value is in range).
    if (errno == ERANGE && (std::isinf(value) || value == 0)) return std::nullopt;
    return value;
}

template std::optional<float> ParseReal<float>(std::string_view text);
template std::optional<double> ParseReal<double>(std::string_view text);

}  // namespace engine
