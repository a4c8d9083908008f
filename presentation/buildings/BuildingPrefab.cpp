/*
 * Assembles the object tree of one building from its config. Build creates the tap collider, then
 * View, Model and the stage pictures, and last the BuildingComponent, which receives the view and
 * the two buy markers. The view and the markers start hidden, and nothing here chooses between
 * them.
 */
#include "presentation/buildings/BuildingPrefab.h"

#include "economy/generators/GeneratorConfig.h"
#include "engine/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/world/Collider.h"
#include "presentation/buildings/BuildingComponent.h"
#include "presentation/buildings/BuildingElement.h"
#include "presentation/buildings/BuildingTweenTarget.h"

namespace building_prefab {
namespace {

constexpr engine::Vec2 kPlotSize{1.7f, 1.1f};

engine::Sprite& Picture(engine::SceneObject& object, const std::string& art, engine::Vec2 size) {
    auto& sprite = object.AddComponent<engine::Sprite>();
    sprite.image = art;
    sprite.size = size;
    return sprite;
}

engine::SceneObject& Marker(engine::SceneObject& building, const std::string& name, const std::string& art) {
    engine::SceneObject& marker = building.CreateChild(name);
    Picture(marker, art, kPlotSize).pivot = {0.5f, 0.75f};
    marker.SetActive(false);
    return marker;
}

}  // namespace

std::string StageArt(const GeneratorConfig& config, int stage) {
    const std::string& icon = config.icon;
    // Takes what follows the last slash. An icon without a slash is used whole, because npos + 1
    // wraps round to 0; an empty icon falls back to "hut".
    const std::string key = icon.empty() ? "hut" : icon.substr(icon.find_last_of('/') + 1);
    return "buildings/" + key + "_" + std::to_string(stage);
}

BuildingComponent& Build(engine::SceneObject& building, GeneratorConfig& config) {
    // Held inactive while it is put together, so that the building wakes with every part in place.
    const bool active = building.ActiveSelf();
    building.SetActive(false);
    auto& collider = building.AddComponent<engine::BoxCollider>();
    // Smaller than the picture: 1.68 by 1.575 units for a 2.1 unit model, shifted up by 0.735.
    collider.size = {kModelSize.x * 0.8f, kModelSize.y * 0.75f};
    collider.offset = {0, kModelSize.y * 0.35f};

    engine::SceneObject& view = building.CreateChild("View");
    engine::SceneObject& model = view.CreateChild("Model");
    model.AddComponent<BuildingTweenTarget>();
    for (int stage = 1; stage <= kVisualStages; ++stage) {
        engine::SceneObject& element = model.CreateChild("Stage " + std::to_string(stage));
        element.AddComponent<BuildingElement>();
        Picture(element, StageArt(config, stage), kModelSize);
        // Stage 1 starts as the active one, which keeps to one visible stage from the outset.
        element.SetActive(stage == 1);
    }
    view.SetActive(false);

    auto& component = building.AddComponent<BuildingComponent>();
    component.config = &config;
    component.view = &view;
    component.buyActive = &Marker(building, "Buy Active", "buildings/plot_ready");
    component.buyInactive = &Marker(building, "Buy Inactive", "buildings/plot");
    // Gives back the caller's own setting, so a building passed in inactive stays inactive.
    building.SetActive(active);
    return component;
}

}  // namespace building_prefab
