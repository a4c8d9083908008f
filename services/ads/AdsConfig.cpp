/*
 * Holds the ad settings, picks the ad unit by build type and checks the values. DescribeFields
 * hands each setting to a visitor under its name, and Validate reports the first problem it finds.
 */
#include "services/ads/AdsConfig.h"

#include <cmath>

#include "core/config/Fields.h"
#include "engine/Application.h"

const std::string& AdsConfig::AdUnitId() const {
    return engine::Application::IsDevelopmentBuild() ? debugAdUnitId : releaseAdUnitId;
}

void AdsConfig::DescribeFields(FieldVisitor& fields) {
    ScriptableConfig::DescribeFields(fields);
    fields("applicationId", applicationId);
    fields("debugAdUnitId", debugAdUnitId);
    fields("releaseAdUnitId", releaseAdUnitId);
    fields("testDeviceId", testDeviceId);
    fields("standInLoadSeconds", standInLoadSeconds);
    fields("standInVideoSeconds", standInVideoSeconds);
    fields("standInFailedLoads", standInFailedLoads);
    fields("standInFailShows", standInFailShows);
}

// The result is read from the error text, so callers must pass in an empty string. An empty
// testDeviceId is accepted, as it means no test device.
bool AdsConfig::Validate(const MasterConfig&, std::string& error) const {
    if (applicationId.empty()) {
        error = "applicationId: the ad network needs the application's id";
    } else if (debugAdUnitId.empty() || releaseAdUnitId.empty()) {
        error = debugAdUnitId.empty() ? "debugAdUnitId: missing" : "releaseAdUnitId: missing";
    } else if (!std::isfinite(standInLoadSeconds) || standInLoadSeconds < 0) {
        error = "standInLoadSeconds: must be a number of at least 0";
    } else if (!std::isfinite(standInVideoSeconds) || standInVideoSeconds <= 0) {
        error = "standInVideoSeconds: must be more than 0";
    } else if (standInFailedLoads < 0) {
        error = "standInFailedLoads: must be at least 0";
    }
    return error.empty();
}
