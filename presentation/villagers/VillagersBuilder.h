#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

class NPCManager;

// Puts the villagers' manager with its idea marker into the gameplay scene, and the idea popup under the
// windows node; the scene hub reaches the manager.
NPCManager& BuildVillagers(engine::Scene& scene, engine::SceneObject& windows);
