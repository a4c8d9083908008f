/*
 * Finds where on the screen a scenario's finger should go, or says in words why there is no such
 * place. ScenarioScreenPoint chooses by the target's kind: a point is scaled to the window, the
 * tutorial is asked for its pointer, an interface object is searched by name, and the other kinds
 * first find a building and then the building itself or one of its overlays. Nothing is kept
 * between calls, so each answer reflects the scene at that moment.
 */
#include "app/ScenarioTargets.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "app/ScenarioScript.h"
#include "core/GM.h"
#include "economy/generators/GeneratorConfig.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider.h"
#include "presentation/buildings/BuildingComponent.h"
#include "presentation/buildings/UIBuildingBuy.h"
#include "presentation/buildings/UIBuildingUpgrade.h"
#include "presentation/buildings/UIClaimGenerator.h"
#include "tutorial/TutorialComponent.h"

namespace {

// The island's buildings in the order the player buys them.
std::vector<BuildingComponent*> BuildingsInBuyingOrder() {
    std::vector<BuildingComponent*> buildings;
    // Buildings without a config are left out, since the sort below and the title search in
    // FindBuilding use Config() unchecked. They take up no number either.
    for (BuildingComponent* building : GM::Buildings().list) {
        if (building->Config()) buildings.push_back(building);
    }
    // Stable, so buildings with equal buyOrder keep their order in the list and their numbers
    // don't depend on the sort.
    std::stable_sort(buildings.begin(), buildings.end(),
                     [](const BuildingComponent* a, const BuildingComponent* b) {
                         return a->Config()->buyOrder < b->Config()->buyOrder;
                     });
    return buildings;
}

// A building by its place in the buying order (from 1) or its title.
BuildingComponent* FindBuilding(const std::string& name) {
    const std::vector<BuildingComponent*> buildings = BuildingsInBuyingOrder();
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    // Only a name that is a number to its last character counts as a place: "3" is the third
    // building, while "3 Palms" stops after the digit and is compared as a title. "0" or a number
    // past the end finds nothing.
    if (error == std::errc{} && end == name.data() + name.size())
        return number >= 1 && number <= buildings.size() ? buildings[number - 1] : nullptr;
    const auto found =
        std::find_if(buildings.begin(), buildings.end(),
                     [&](const BuildingComponent* building) { return building->Config()->title == name; });
    return found != buildings.end() ? *found : nullptr;
}

// The middle of what a finger can hit of the building, on the screen.
std::optional<engine::Vec2> BuildingPoint(const BuildingComponent& building) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return std::nullopt;
    const auto* collider = building.GetComponent<engine::Collider>();
    // The offset is in the building's own space, so it goes through the transform before the
    // camera. Without a collider the building's origin is used.
    const engine::Vec2 offset = collider ? collider->offset : engine::Vec2{};
    return camera->WorldToScreen(building.GetTransform().TransformPoint({offset.x, offset.y, 0}));
}

std::optional<engine::Vec2> OverlayPoint(const engine::Component* overlay) {
    // A hidden overlay still has a rectangle, so it is ruled out here before a finger is sent to
    // it.
    if (!overlay || !overlay->Owner().ActiveInHierarchy()) return std::nullopt;
    const auto* rect = overlay->GetComponent<engine::RectTransform>();
    if (!rect) return std::nullopt;
    return rect->ScreenRect().Center();
}

std::optional<engine::Vec2> InterfacePoint(const std::string& name) {
    const engine::SceneObject* object = ShownInterfaceObject(name);
    const auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return std::nullopt;
    return rect->ScreenRect().Center();
}

// Names only the kinds that reach the last message of ScenarioScreenPoint; the others have
// returned by then.
const char* TargetWord(ScenarioTarget::Kind kind) {
    switch (kind) {
        case ScenarioTarget::Kind::BuyButton:
            return "buy button";
        case ScenarioTarget::Kind::ClaimBubble:
            return "claim bubble";
        case ScenarioTarget::Kind::UpgradePanel:
            return "upgrade panel";
        default:
            return "building";
    }
}

}  // namespace

// The axes scale separately: a window of 1080 × 2400 gives 1 across and 1.25 down.
engine::Vec2 PixelsPerReferenceUnit() {
    return {engine::Screen::Width() / engine::Canvas::kReferenceResolution.x,
            engine::Screen::Height() / engine::Canvas::kReferenceResolution.y};
}

engine::SceneObject* ShownInterfaceObject(std::string_view name) {
    for (engine::RectTransform* rect : engine::SceneManager::FindObjectsOfType<engine::RectTransform>()) {
        // Names can repeat, so the search passes over inactive objects and takes the first active
        // one.
        if (rect->Owner().Name() == name && rect->Owner().ActiveInHierarchy()) return &rect->Owner();
    }
    return nullptr;
}

// missing is written only when the result is empty; otherwise it keeps what the caller had in it.
std::optional<engine::Vec2> ScenarioScreenPoint(const ScenarioTarget& target, std::string& missing) {
    using Kind = ScenarioTarget::Kind;
    if (target.kind == Kind::Point) {
        const engine::Vec2 scale = PixelsPerReferenceUnit();
        return engine::Vec2{target.point.x * scale.x, target.point.y * scale.y};
    }
    if (target.kind == Kind::TutorialPointer) {
        const TutorialComponent* tutorial = TutorialComponent::Instance();
        // Returned as it is, without the scaling that a script's points get.
        if (tutorial && tutorial->IsTargetVisible()) return tutorial->TargetPosition();
        missing = "the tutorial's pointer is not shown";
        return std::nullopt;
    }
    if (target.kind == Kind::Interface) {
        const std::optional<engine::Vec2> point = InterfacePoint(target.name);
        if (!point) missing = "no interface object '" + target.name + "' is shown";
        return point;
    }
    // The kinds still left all name a building, so it is looked up once for them.
    const BuildingComponent* building = FindBuilding(target.name);
    if (!building) {
        missing = "the island has no building '" + target.name + "'";
        return std::nullopt;
    }
    std::optional<engine::Vec2> point;
    switch (target.kind) {
        case Kind::BuyButton:
            // An overlay that isn't there gives null, which OverlayPoint treats like a hidden one.
            point = OverlayPoint(building->uiBuy.Get());
            break;
        case Kind::ClaimBubble:
            point = OverlayPoint(building->uiClaim.Get());
            break;
        case Kind::UpgradePanel:
            point = OverlayPoint(building->uiUpgrade.Get());
            break;
        default:
            point = BuildingPoint(*building);
            break;
    }
    if (!point)
        missing = std::string("the ") + TargetWord(target.kind) + " of '" + target.name + "' is not shown";
    return point;
}
