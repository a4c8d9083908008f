#include "presentation/world/IslandScenes.h"

#include <string>
#include <vector>

#include "core/App.h"
#include "core/Log.h"
#include "core/config/ConfigManager.h"
#include "engine/Scene.h"
#include "presentation/world/IslandLayoutConfig.h"
#include "presentation/world/WorldManager.h"

namespace {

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

void PlacePoints(engine::SceneObject& parent, const std::vector<IslandPoint>& points,
                 const std::string& name) {
    for (const IslandPoint& point : points) PlaceAt(parent.CreateChild(name), point);
}

}  // namespace

void RegisterIslandScenes() {
    for (int level = 1; level <= WorldManager::kIslandScenes; ++level) {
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
    engine::SceneObject& buildings = island.CreateChild("Buildings");
    for (const IslandBuildingPlace& place : layout.buildings) {
        PlaceAt(buildings.CreateChild("Building " + std::to_string(place.generator.id)), place.position);
    }
    PlacePoints(island.CreateChild("Spots"), layout.spots, "Spot");
    PlacePoints(island.CreateChild("Path"), layout.pathPoints, "Path Point");
}
