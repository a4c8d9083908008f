#pragma once

#include <optional>

class GameConfig;
class Player;

// The soft currency among the game's starting items; nothing when no starting item gives it.
std::optional<double> StartSoftCurrency(const GameConfig& game);

// Leaves the island: books the prestige and, only when it was booked, takes the island's progress back to
// the start (every building unbuilt at level 1, the soft currency at its starting amount) and grants one
// skill point. Everything else the player has is kept: hard currency and the other items, research levels,
// skills and skill points, auto storage, offline storage, ships, quests, achievements, the tutorial.
// Returns whether the prestige was booked.
bool PrestigeAndResetIsland(Player& player, bool isSuperPrestige);
