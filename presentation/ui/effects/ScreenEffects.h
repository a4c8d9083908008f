#pragma once

class UIEffectManager;
namespace engine {
class Scene;
}

// The full-screen effects on a canvas of their own above the whole interface, hidden until they play. Their
// graphics let fingers through: an effect never stands between the player and a button.
UIEffectManager& BuildScreenEffects(engine::Scene& scene);
