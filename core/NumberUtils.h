#pragma once

#include <string>

// The text form of every amount on screen: at most two decimals, truncated, with a suffix for each power of a
// thousand ("1.5K", "1.23M", "1AA", then two-letter forms "aa", "ab"… beyond the table).
class NumberUtils {
public:
    static constexpr int charA = 'a';

    static std::string Format(double value);
    static std::string ToPrice(double value) { return Format(value); }
    // The suffix of the k-th power of a thousand.
    static std::string Suffix(int k);
};
