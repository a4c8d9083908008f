/*
 * Keeps one building focused and makes its upgrade panel the full one. Opening the upgrade window
 * focuses the built building nearest the screen's middle; Focus and Step change it from there.
 * Focus only records the building and switches the panels, while the camera's move waits in
 * bringIntoSight_ for a LateUpdate that finds the panel active. LateUpdate also reorders the child
 * objects so that the full panel comes last.
 */
#include "presentation/buildings/UpgradePanelFocus.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "core/Events.h"
#include "core/GM.h"
#include "core/WindowID.h"
#include "engine/Ordering.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"
#include "presentation/buildings/BuildingComponent.h"
#include "presentation/buildings/UIBuildingUpgrade.h"
#include "presentation/camera/CameraController.h"
#include "presentation/ui/OverlayClip.h"

namespace {

// Gathered anew on each call, in the order of the game's building list, which is the order Step
// follows.
std::vector<BuildingComponent*> BuiltBuildings() {
    std::vector<BuildingComponent*> built;
    for (BuildingComponent* building : GM::Buildings().list) {
        if (building && building->IsBuild()) built.push_back(building);
    }
    return built;
}

}  // namespace

void UpgradePanelFocus::OnEnable() {
    windowOpened_ = Events::OnWindowOpen.Add([this](WindowID id) {
        // With no camera or no built building this passes null, which clears the focus.
        if (id == WindowID::BuildingUpgrade) Focus(NearestToTheMiddle());
    });
}

void UpgradePanelFocus::OnDisable() {
    windowOpened_.Reset();
}

BuildingComponent* UpgradePanelFocus::NearestToTheMiddle() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return nullptr;
    const engine::Vec2 middle = engine::Screen::Size() * 0.5f;
    BuildingComponent* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (BuildingComponent* building : BuiltBuildings()) {
        const engine::Vec2 offset = camera->WorldToScreen(building->GetTransform().WorldPosition()) - middle;
        // The squared distance is enough to compare: an offset of {30, 40} gives 2500. On a tie
        // the earlier building in the list wins.
        const float distance = offset.x * offset.x + offset.y * offset.y;
        if (distance < nearestDistance) {
            nearest = building;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void UpgradePanelFocus::Focus(BuildingComponent* building) {
    // An unbuilt building leaves the old focus as it was, while null goes on and turns all the
    // panels into tags.
    if (building && !building->IsBuild()) return;
    focused_ = building;
    bringIntoSight_ = building != nullptr;
    ShowPanels();
}

void UpgradePanelFocus::Step(int direction) {
    const std::vector<BuildingComponent*> built = BuiltBuildings();
    if (built.empty()) return;
    const auto at = std::find(built.begin(), built.end(), focused_.Get());
    const int count = static_cast<int>(built.size());
    const int from = at == built.end() ? 0 : static_cast<int>(at - built.begin());
    // If the focused building is not in the list, the step is 0 from index 0, so the first built
    // building is chosen whatever the direction.
    const int step = at == built.end() ? 0 : (direction < 0 ? -1 : 1);
    // Adding count keeps the index from going negative, as C++ remainders can: with 5 buildings,
    // -1 from index 0 gives (-1 + 5) % 5 = 4.
    Focus(built[((from + step) % count + count) % count]);
}

// False as well when there is no focus, panel, clip or canvas, or when the panel is inactive.
bool UpgradePanelFocus::FocusedPanelInSight() const {
    const BuildingComponent* building = focused_.Get();
    const UIBuildingUpgrade* panel = building ? building->uiUpgrade.Get() : nullptr;
    const auto* clip = panel ? panel->GetComponent<OverlayClip>() : nullptr;
    const engine::Canvas* canvas = engine::Canvas::Of(Owner());
    if (!clip || !canvas || !panel->Owner().ActiveInHierarchy()) return false;
    const engine::Rect rect = OverlayClip::RectOf(panel->Owner());
    const engine::Vec2 screen = canvas->SizeInUnits();
    return clip->Clear() && rect.x >= 0 && rect.y >= 0 && rect.x + rect.width <= screen.x &&
           rect.y + rect.height <= screen.y;
}

// The camera's offset in the upgrade mode puts the building a little under the middle of the screen, so the
// panel over it stands in the middle.
void UpgradePanelFocus::BringIntoSight() {
    const BuildingComponent* building = focused_.Get();
    // Returning here leaves the flag set, so the check is repeated each frame until the panel is
    // active.
    if (!bringIntoSight_ || !building || !building->uiUpgrade ||
        !building->uiUpgrade->Owner().ActiveInHierarchy())
        return;
    // Cleared before the test, so each focus moves the camera once at most and the player can pan
    // away afterwards.
    bringIntoSight_ = false;
    CameraController* camera = CameraController::Main();
    if (camera && !FocusedPanelInSight()) camera->GoToTarget(building->GetTransform().WorldPosition());
}

void UpgradePanelFocus::ShowPanels() {
    for (BuildingComponent* building : GM::Buildings().list) {
        if (UIBuildingUpgrade* panel = building ? building->uiUpgrade.Get() : nullptr)
            panel->ShowInFull(building == focused_.Get());
    }
}

void UpgradePanelFocus::LateUpdate() {
    BringIntoSight();
    SortPanels();
}

void UpgradePanelFocus::SortPanels() {
    std::vector<engine::SceneObject*> panels;
    for (const auto& child : Owner().Children()) {
        if (child->ActiveSelf()) panels.push_back(child.get());
    }
    // Tags first, lowest first; the full panel last.
    const auto order = [](const engine::SceneObject* panel) {
        const auto* upgrade = panel->GetComponent<UIBuildingUpgrade>();
        const bool full = upgrade && upgrade->InFull();
        // Pairs compare the flag first, and false sorts before true: tags at y 300 and 100 with a
        // full panel at 50 become 100, 300, full.
        return std::pair{full, panel->GetTransform().localPosition.y};
    };
    // Leaves the hierarchy untouched in frames where the order already holds.
    if (std::is_sorted(panels.begin(), panels.end(), engine::ByKey(order))) return;
    // A stable sort keeps panels of equal height in their present order, so they do not swap
    // places.
    std::stable_sort(panels.begin(), panels.end(), engine::ByKey(order));
    // Moving each one to the end in turn leaves them in sorted order. The loop runs over the
    // copied pointers, so changing the children does not disturb it.
    for (engine::SceneObject* panel : panels) panel->SetAsLastSibling();
}
