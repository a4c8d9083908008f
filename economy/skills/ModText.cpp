/*
 * Small text helpers for showing modifiers: an unsigned percentage and placeholder replacement.
 */
#include "economy/skills/ModText.h"

#include <cmath>
#include <sstream>

#include "economy/modifiers/Mod.h"

std::string PercentText(const Mod& mod) {
    std::ostringstream text;
    text << std::abs(mod.valuePct);
    return text.str();
}

std::string FormatWith(std::string_view format, std::string_view argument) {
    constexpr std::string_view placeholder = "{0}";
    std::string text;
    std::size_t from = 0;
    for (std::size_t at = format.find(placeholder); at != std::string_view::npos;
         at = format.find(placeholder, from)) {
        text.append(format.substr(from, at - from)).append(argument);
        // The search goes on in the format, behind the placeholder, so a "{0}" inside the argument
        // is copied as it is and never replaced again.
        from = at + placeholder.size();
    }
    return text.append(format.substr(from));
}
