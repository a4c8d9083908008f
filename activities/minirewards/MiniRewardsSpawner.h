#pragma once

namespace engine {
class Scene;
}

// Puts the mini rewards into the gameplay scene: treasures show up on each island's spots once it loads.
void BuildMiniRewards(engine::Scene& scene);
