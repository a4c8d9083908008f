#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

// One named value attached to an analytics event: a text or a whole number.
struct AnalyticParameter {
    AnalyticParameter(std::string_view parameterName, std::string_view text)
        : name(parameterName), value(std::string(text)) {}
    AnalyticParameter(std::string_view parameterName, int64_t number) : name(parameterName), value(number) {}
    AnalyticParameter(std::string_view parameterName, int number)
        : name(parameterName), value(static_cast<int64_t>(number)) {}

    std::string name;
    std::variant<std::string, int64_t> value;

    bool operator==(const AnalyticParameter&) const = default;
};
