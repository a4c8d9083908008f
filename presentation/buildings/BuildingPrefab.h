#pragma once

#include <string>

#include "engine/Math.h"

class BuildingComponent;
class GeneratorConfig;
namespace engine {
class SceneObject;
}

// The scene objects of one building on the island, as an island scene places them: the model with one
// picture per visual stage, the two buy markers (a plot ready to build, a plot for later), the collider that
// taps and swipes hit, and the BuildingComponent that ties them to the player's record.
namespace building_prefab {

inline constexpr int kVisualStages = 3;
// The model's size in world units.
inline constexpr engine::Vec2 kModelSize{2.1f, 2.1f};

// The art of a stage (from 1): "buildings/fishing_hut_2" for the building whose icon is
// "generators/fishing_hut".
std::string StageArt(const GeneratorConfig& config, int stage);

BuildingComponent& Build(engine::SceneObject& building, GeneratorConfig& config);

}  // namespace building_prefab
