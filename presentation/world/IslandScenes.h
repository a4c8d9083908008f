#pragma once

namespace engine {
class Scene;
}  // namespace engine

class IslandLayoutConfig;

// Registers the island scenes "level_01" … "level_07", each built from the island layout of its level.
void RegisterIslandScenes();

// Fills the scene with the layout's building places, villager spots and path points.
void BuildIsland(engine::Scene& scene, const IslandLayoutConfig& layout);
