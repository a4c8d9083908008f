#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "services/analytics/AnalyticParameter.h"

// An analytics back end: records named events with their parameters, and user properties.
class IAnalyticProvider {
public:
    virtual ~IAnalyticProvider() = default;

    virtual void Log(std::string_view eventName) = 0;
    virtual void Log(std::string_view eventName, std::string_view parameterName, double value) = 0;
    virtual void Log(std::string_view eventName, std::string_view parameterName, int value) = 0;
    virtual void Log(std::string_view eventName, std::string_view parameterName, int64_t value) = 0;
    virtual void Log(std::string_view eventName, std::string_view parameterName, std::string_view value) = 0;
    virtual void Log(std::string_view eventName, const std::vector<AnalyticParameter>& parameters) = 0;

    // User properties describe the player rather than a moment; the latest value of each counts.
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};
