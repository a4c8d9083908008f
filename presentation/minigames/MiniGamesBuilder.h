#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

// Builds the mini-games into the gameplay scene: the manager with its three games (the monster on the island
// among them), their floating buttons and start popups among the windows, the fight overlay and the cover
// panel; and registers the two games' own scenes.
void BuildMiniGames(engine::Scene& scene, engine::SceneObject& windows);
