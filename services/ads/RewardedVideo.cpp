/*
 * Holds the one installed service in a function-local static; installing another destroys the
 * previous one, and null leaves none.
 */
#include "services/ads/RewardedVideo.h"

namespace {

std::unique_ptr<RewardedVideo>& Installed() {
    static std::unique_ptr<RewardedVideo> installed;
    return installed;
}

}  // namespace

RewardedVideo* RewardedVideo::Current() {
    return Installed().get();
}

void RewardedVideo::Install(std::unique_ptr<RewardedVideo> service) {
    Installed() = std::move(service);
}
