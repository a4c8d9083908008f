#include "presentation/world/IslandScenes.h"

#include <string>
#include <vector>

#include "core/App.h"
#include "core/Log.h"
#include "core/config/ConfigManager.h"
#include "economy/generators/GeneratorComponent.h"
#include "engine/Scene.h"
#include "presentation/effects/ParticleToTarget.h"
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

// The building's production runs on the island; what it collects flies to the counter and is credited at
// once.
void AddProduction(engine::SceneObject& object, GeneratorConfig& config) {
    auto& production = object.AddComponent<GeneratorComponent>();
    production.Initialize(config);
    production.onCollected.push_back(
        [&config](double amount) { ParticleToTarget::PlayCurrency(config.producedItem.Get(), amount); });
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
        engine::SceneObject& building =
            buildings.CreateChild("Building " + std::to_string(place.generator.id));
        PlaceAt(building, place.position);
        if (GeneratorConfig* config = place.generator.Get()) AddProduction(building, *config);
    }
    PlacePoints(island.CreateChild("Spots"), layout.spots, "Spot");
    PlacePoints(island.CreateChild("Path"), layout.pathPoints, "Path Point");
}
