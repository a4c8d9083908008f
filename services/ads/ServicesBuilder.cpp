#include "services/ads/ServicesBuilder.h"

#include <memory>

#include "engine/Scene.h"
#include "services/ads/AdWrapper.h"
#include "services/ads/StandInAdNetwork.h"
#include "services/notifications/NotificationsComponent.h"
#include "services/rating/RatingComponent.h"

namespace {

// The first island's second building, the coconut grove: a player who buys it has seen the game's loop.
constexpr uint64_t kRatingBuilding = 638400000000003002;

}  // namespace

void BuildServices(engine::Scene& scene) {
    auto& ads = scene.CreateObject("AdWrapper");
    ads.AddComponent<AdWrapper>(std::make_unique<StandInAdNetwork>());
    scene.CreateObject("Notifications").AddComponent<NotificationsComponent>();
    scene.CreateObject("Rating").AddComponent<RatingComponent>().requiredGenerator = kRatingBuilding;
}
