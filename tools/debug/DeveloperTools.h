#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

// When the developer tools are asked for (`--dev` in a development build): the simulator in the gameplay
// scene, and under the interface a small "DEV" button that opens the debug panel, from which the simulator's
// panel opens. A player's run gets none of it.
void AddDeveloperTools(engine::Scene& scene, engine::SceneObject& interface);
// Has every gameplay scene built from now on call AddDeveloperTools.
void InstallDeveloperTools();
