#pragma once

namespace engine {
class Scene;
}

// The scenes of the two mini-games that leave the island: "coco_slice" and "go_fishing".
void RegisterMiniGameScenes();
void BuildCocoSliceScene(engine::Scene& scene);
void BuildFishingScene(engine::Scene& scene);
