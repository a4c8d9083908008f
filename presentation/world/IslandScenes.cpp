/*
 * Registers one scene builder for each island level and turns a layout config into scene objects.
 * A builder looks its layout up only when its scene is built, then creates the ground,
 * decorations, buildings, villager spots and path under one island object. Positions are local to
 * group nodes that are never moved, so layout coordinates count from the island's centre.
 */
#include "presentation/world/IslandScenes.h"

#include <string>
#include <vector>

#include "core/App.h"
#include "core/Log.h"
#include "core/config/ConfigManager.h"
#include "economy/generators/GeneratorConfig.h"
#include "engine/Scene.h"
#include "engine/render/Sprite.h"
#include "presentation/buildings/BuildingPrefab.h"
#include "presentation/villagers/IslandGround.h"
#include "presentation/villagers/PathComponent.h"
#include "presentation/world/IslandLayoutConfig.h"
#include "presentation/world/WorldManager.h"

namespace {

// The island's ground picture in world units, drawn behind everything standing on it.
constexpr engine::Vec2 kGroundSize{10.5f, 12.6f};
constexpr float kGroundOrder = -900;

// Returns the first layout with this level, so a second one with the same level is ignored. Null
// means that the configs are not there yet or that none matches.
const IslandLayoutConfig* FindLayout(int level) {
    if (!App::Configs) return nullptr;
    for (const IslandLayoutConfig* layout : App::Configs->GetAll<IslandLayoutConfig>()) {
        if (layout->level == level) return layout;
    }
    return nullptr;
}

void PlaceAt(engine::SceneObject& object, IslandPoint point) {
    object.GetTransform().localPosition = {point.x, point.y, 0};
}

// All nodes of a group get the same name, so they are told apart by their order, which is that of
// the layout's list.
void PlacePoints(engine::SceneObject& parent, const std::vector<IslandPoint>& points,
                 const std::string& name) {
    for (const IslandPoint& point : points) PlaceAt(parent.CreateChild(name), point);
}

}  // namespace

void RegisterIslandScenes() {
    for (int level = 1; level <= WorldManager::kIslandScenes; ++level) {
        // The level is captured by value, so each builder keeps its own number after the loop has
        // moved on. The lookup sits inside the builder, so the configs need not be loaded at
        // registration.
        engine::SceneManager::Register(WorldManager::GetLevelSceneName(level), [level](engine::Scene& scene) {
            if (const IslandLayoutConfig* layout = FindLayout(level)) {
                BuildIsland(scene, *layout);
            } else {
                Log::Wrn("[World] The content has no island layout for level " + std::to_string(level) +
                         "; the island is empty");
            }
        });
    }
}

void BuildIsland(engine::Scene& scene, const IslandLayoutConfig& layout) {
    engine::SceneObject& island = scene.CreateObject(layout.name.empty() ? "Island" : layout.name);
    auto& ground = island.CreateChild("Ground").AddComponent<engine::Sprite>();
    ground.image = "island/ground";
    ground.size = kGroundSize;
    ground.pivot = {0.5f, 0.5f};
    ground.sortOffset = kGroundOrder;
    engine::SceneObject& decorations = island.CreateChild("Decorations");
    for (const IslandDecoration& decoration : layout.decorations) {
        engine::SceneObject& object = decorations.CreateChild(decoration.art);
        PlaceAt(object, decoration.position);
        auto& sprite = object.AddComponent<engine::Sprite>();
        sprite.image = decoration.art;
        sprite.size = {decoration.size, decoration.size};
    }
    engine::SceneObject& buildings = island.CreateChild("Buildings");
    for (const IslandBuildingPlace& place : layout.buildings) {
        // The node is named by the generator's id, which is there even when the id leads to no
        // config.
        engine::SceneObject& building =
            buildings.CreateChild("Building " + std::to_string(place.generator.id));
        PlaceAt(building, place.position);
        // For an unknown generator the node stays in its place without a building, and the rest of
        // the island is still built.
        if (GeneratorConfig* config = place.generator.Get()) building_prefab::Build(building, *config);
    }
    PlacePoints(island.CreateChild("Spots"), layout.spots, "Spot");
    engine::SceneObject& path = island.CreateChild("Path");
    PlacePoints(path, layout.pathPoints, "Path Point");
    // At this moment the path's children are exactly the points just placed, so each of them gets
    // a PathPoint. Anything else added under the path before this loop would become a point too.
    for (const auto& point : path.Children()) point->AddComponent<PathPoint>();
    // The path component comes last, when its points are already in place and marked.
    path.AddComponent<PathComponent>().ground = BuildWalkableGround(layout);
}
