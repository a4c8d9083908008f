#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

// The world part of the gameplay scene: the camera rig over the sea, the fingers on the island (taps, the
// swipe trail, the combo), the layer of the buildings' overlays below the windows, and the clouds of the
// island change on top of everything.
void BuildGameplayWorld(engine::Scene& scene, engine::SceneObject& interfaceRoot);
