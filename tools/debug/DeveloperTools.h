#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

// In development builds: the simulator in the gameplay scene, and under the interface a small "DEV" button
// that opens the debug panel, from which the simulator's panel opens. Release builds get none of it.
void AddDeveloperTools(engine::Scene& scene, engine::SceneObject& interface);
