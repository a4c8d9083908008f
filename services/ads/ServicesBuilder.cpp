#include "services/ads/ServicesBuilder.h"

#include <memory>

#include "engine/Scene.h"
#include "services/ads/AdWrapper.h"
#include "services/ads/StandInAdNetwork.h"
#include "services/notifications/NotificationsComponent.h"

void BuildServices(engine::Scene& scene) {
    auto& ads = scene.CreateObject("AdWrapper");
    ads.AddComponent<AdWrapper>(std::make_unique<StandInAdNetwork>());
    scene.CreateObject("Notifications").AddComponent<NotificationsComponent>();
}
