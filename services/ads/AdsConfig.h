#pragma once

#include <string>

#include "core/config/ScriptableConfig.h"

// The deployment's ad settings: which application and ad units the network serves, the device that gets
// test videos, and how the stand-in network behaves while no real one is linked.
class AdsConfig : public ScriptableConfig {
public:
    std::string applicationId;
    // The ad unit of development builds (the network's test unit) and of release builds.
    std::string debugAdUnitId;
    std::string releaseAdUnitId;
    std::string testDeviceId;

    // The stand-in network: seconds a load takes, seconds a video plays before it pays, how many loads
    // of the run fail before one succeeds, and whether every show fails.
    float standInLoadSeconds = 2;
    float standInVideoSeconds = 15;
    int standInFailedLoads = 0;
    bool standInFailShows = false;

    // The ad unit of this build.
    const std::string& AdUnitId() const;

    void DescribeFields(FieldVisitor& fields) override;
    bool Validate(const MasterConfig& content, std::string& error) const override;
};
