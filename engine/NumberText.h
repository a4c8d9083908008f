#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace engine {

// Floating-point numbers as text and back, the same with every standard library (not all of them can write or
// read floating-point numbers with std::to_chars and std::from_chars).

// The shortest text that reads back as the same value, written exactly as std::to_chars writes it: fixed or
// scientific notation, whichever is shorter ("0.1", "100", "1e+20", "1.5e-07").
std::string ShortestText(double value);
std::string ShortestText(float value);

// The whole of the text as a number, as std::from_chars reads it: an optional minus sign, digits with an
// optional point and exponent, or "inf" and "nan". Anything else, or a value out of range, is nullopt.
template <class Real>
std::optional<Real> ParseReal(std::string_view text);

// The whole of the text as a whole or floating-point number; nullopt if it is anything else or out of range.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    if constexpr (std::is_floating_point_v<Number>) {
        return ParseReal<Number>(text);
    } else {
        Number value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
        return value;
    }
}

}  // namespace engine
