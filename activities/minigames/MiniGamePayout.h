#pragma once

class ItemConfig;

// How a mini-game pays: the earnings go into the inventory at once, rounded as every visible credit is, and
// the tokens that show them fly to the counter when the game chooses.
namespace minigame_payout {

// Adds the amount of the item to the loaded player; returns exactly what went into the inventory (0 without a
// player or an item, or for an amount the inventory refuses).
double Credit(const ItemConfig* item, double amount);
// Flies tokens of an amount already credited from the middle of the screen to its counter.
void FlyTokens(const ItemConfig* item, double credited, int tokens);

}  // namespace minigame_payout
