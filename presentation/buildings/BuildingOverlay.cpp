#include "presentation/buildings/BuildingOverlay.h"

#include <iterator>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "presentation/buildings/BuildingComponent.h"

namespace {

constexpr const char* kLayerNames[] = {"Buy Buttons", "Claim Bubbles", "Upgrade Panels"};
engine::Ref<engine::SceneObject> overlayLayers[std::size(kLayerNames)];

}  // namespace

void BuildingOverlay::SetParent(engine::SceneObject* parent) {
    for (std::size_t i = 0; i < std::size(kLayerNames); ++i) {
        if (!parent) {
            overlayLayers[i] = nullptr;
            continue;
        }
        engine::SceneObject& layer = parent->CreateChild(kLayerNames[i]);
        layer.AddComponent<engine::RectTransform>().StretchToParent();
        overlayLayers[i] = &layer;
    }
}

engine::SceneObject* BuildingOverlay::Parent(Layer layer) {
    return overlayLayers[static_cast<std::size_t>(layer)].Get();
}

void BuildingOverlay::Place() {
    const BuildingComponent* target = building.Get();
    const engine::Camera* camera = engine::Camera::Main();
    auto* rect = GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = engine::Canvas::Of(Owner());
    if (!target || !camera || !rect || !canvas) return;
    const engine::Vec2 screen = camera->WorldToScreen(target->GetTransform().WorldPosition() + worldOffset);
    const float scale = canvas->ScaleFactor();
    const engine::Vec2 units = canvas->SizeInUnits();
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->SetAnchoredPosition({screen.x / scale, units.y - screen.y / scale});
}
