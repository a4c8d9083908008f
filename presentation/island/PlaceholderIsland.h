#pragma once

namespace engine {
class Scene;
}

// Fills a scene with the main camera and a placeholder island (sea, beach, palms and huts) plus a frame-time
// read-out, to look at until the real island scenes exist.
void BuildPlaceholderIsland(engine::Scene& scene);
