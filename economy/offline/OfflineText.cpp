/*
 * Fills placeholders and writes counter numbers for the storage screens.
 */
#include "economy/offline/OfflineText.h"

#include <cmath>
#include <cstdio>

namespace offline_text {

std::string Fill(std::string_view format, std::string_view value) {
    constexpr std::string_view placeholder = "{0}";
    std::string text(format);
    // The search resumes behind the inserted value, so a value that itself contains "{0}" is not
    // expanded again and the loop ends.
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}

std::string PlainNumber(double value) {
    char text[64];
    // Whole numbers below 1e15 are written out in full; 1e15 itself takes the other branch and
    // reads "1e+15".
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15) {
        std::snprintf(text, sizeof text, "%.0f", value);
    } else {
        std::snprintf(text, sizeof text, "%.15g", value);
    }
    return text;
}

}  // namespace offline_text
