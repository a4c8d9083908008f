/*
 * Places an interface piece over a world point and repeats the projection only when its inputs
 * change. LateUpdate compares a fresh View with the one stored by the last successful Place; if
 * they differ it places again, otherwise it looks at the bars' version and redoes just the
 * clipping. Place ends in KeepClear, so a moved overlay is checked against the bars too.
 */
#include "presentation/buildings/BuildingOverlay.h"

#include "core/GM.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "presentation/buildings/BuildingComponent.h"
#include "presentation/ui/OverlayClip.h"
#include "presentation/ui/UIOverlayManager.h"

namespace {

const UIOverlayManager* Overlay() {
    return GM::Instance() ? GM::Instance()->UIOverlay() : nullptr;
}

}  // namespace

BuildingOverlay::View BuildingOverlay::CurrentView() const {
    const BuildingComponent* target = building.Get();
    const engine::Camera* camera = engine::Camera::Main();
    // Without a building or a camera this equals a default View, so an overlay that has not been
    // placed yet stays untouched.
    if (!target || !camera) return {};
    return {camera, camera->GetTransform().WorldPosition(), camera->orthographicSize, engine::Screen::Size(),
            target->GetTransform().WorldPosition() + worldOffset};
}

void BuildingOverlay::LateUpdate() {
    // Without a display there is nothing to place: the piece leaves the engine's late pass for good.
    if (!engine::Application::HasDisplay()) return MonoBase::LateUpdate();
    if (CurrentView() != placedAt_) {
        Place();
        return;
    }
    const UIOverlayManager* overlay = Overlay();
    if (overlay && overlay->BarsVersion() != clearedAt_) KeepClear();
}

void BuildingOverlay::KeepClear() {
    const UIOverlayManager* overlay = Overlay();
    if (!overlay) return;
    if (!clip_) clip_ = Owner().GetComponent<OverlayClip>();
    if (clip_) clip_->Keep(overlay->Bars());
    clearedAt_ = overlay->BarsVersion();
}

void BuildingOverlay::Place() {
    const View view = CurrentView();
    if (!canvas_) canvas_ = engine::Canvas::Of(Owner());
    engine::RectTransform* rect = Rect();
    if (!view.camera || !rect || !canvas_) return;
    // Stored after the checks above, so a placement that could not happen is tried again next
    // frame.
    placedAt_ = view;
    const engine::Vec2 screen = view.camera->WorldToScreen(view.anchor);
    const float scale = canvas_->ScaleFactor();
    const engine::Vec2 units = canvas_->SizeInUnits();
    rect->anchorMin = rect->anchorMax = {0, 0};
    // The y axis is flipped: at scale 2 on a canvas 800 units tall, screen y 300 becomes 800 - 150
    // = 650.
    rect->SetAnchoredPosition({screen.x / scale, units.y - screen.y / scale});
    KeepClear();
}
