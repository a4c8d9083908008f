#pragma once

#include <memory>

namespace engine {
class NavGrid;
}
class IslandLayoutConfig;

// The ground villagers walk on: the island's walkable oval, less the footprint of every building place
// (built or not) and the trunks and stones of its decorations.
std::shared_ptr<const engine::NavGrid> BuildWalkableGround(const IslandLayoutConfig& layout);
