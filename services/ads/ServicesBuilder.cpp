#include "services/ads/ServicesBuilder.h"

#include <memory>

#include "engine/Scene.h"
#include "presentation/ui/MButton.h"
#include "services/ads/AdWrapper.h"
#include "services/ads/StandInAdNetwork.h"
#include "services/notifications/NotificationsComponent.h"

void BuildServices(engine::Scene& scene) {
    auto& ads = scene.CreateObject("AdWrapper");
    ads.AddComponent<AdWrapper>(std::make_unique<StandInAdNetwork>());
    MButton::IsVideoReady = &AdWrapper::IsAdReady;
    scene.CreateObject("Notifications").AddComponent<NotificationsComponent>();
}
