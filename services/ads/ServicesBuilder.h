#pragma once

namespace engine {
class Scene;
}

// Puts the services at the game's edge into the gameplay scene: the ad wrapper on the stand-in ad network
// the notifications with the offline-income reminder and the rating prompt.
void BuildServices(engine::Scene& scene);
