#include "presentation/buildings/BuildingOverlay.h"

#include <iterator>

#include "engine/SceneObject.h"
#include "engine/Screen.h"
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

BuildingOverlay::View BuildingOverlay::CurrentView() const {
    const BuildingComponent* target = building.Get();
    const engine::Camera* camera = engine::Camera::Main();
    if (!target || !camera) return {};
    return {camera, camera->GetTransform().WorldPosition(), camera->orthographicSize, engine::Screen::Size(),
            target->GetTransform().WorldPosition() + worldOffset};
}

void BuildingOverlay::LateUpdate() {
    if (CurrentView() != placedAt_) Place();
}

void BuildingOverlay::Place() {
    const View view = CurrentView();
    if (!canvas_) canvas_ = engine::Canvas::Of(Owner());
    engine::RectTransform* rect = Rect();
    if (!view.camera || !rect || !canvas_) return;
    placedAt_ = view;
    const engine::Vec2 screen = view.camera->WorldToScreen(view.anchor);
    const float scale = canvas_->ScaleFactor();
    const engine::Vec2 units = canvas_->SizeInUnits();
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->SetAnchoredPosition({screen.x / scale, units.y - screen.y / scale});
}
