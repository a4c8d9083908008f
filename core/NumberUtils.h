#pragma once

#include <string>

// The text form of every amount on screen: at most two decimals, truncated, with a suffix for each power of a
// thousand ("1.5K", "1.23M", "1AA", then two-letter forms "aa", "ab"… beyond the table). The player may
// choose scientific ("1.23e15") or engineering ("123.45e12") notation instead; amounts under a thousand
// read the same in all three.
class NumberUtils {
public:
    static constexpr int charA = 'a';

    enum class Notation { Letters, Scientific, Engineering };
    // The settings key of the player's choice.
    static constexpr const char* kNotationKey = "numberNotation";

    static std::string Format(double value);
    static std::string Format(double value, Notation notation);
    // The notation Format uses: the player's choice, read from the settings at start-up.
    static Notation CurrentNotation();
    static void SetNotation(Notation notation);
    static void LoadNotation();
    static std::string ToPrice(double value) { return Format(value); }
    // The suffix of the k-th power of a thousand.
    static std::string Suffix(int k);
};
