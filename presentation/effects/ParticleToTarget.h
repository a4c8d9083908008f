#pragma once

class ItemConfig;

// The reward fly effect: credits an amount of an item to the player at once. The tokens that fly to the
// currency counter come with the effect's visuals; the count and scale are what they will use.
class ParticleToTarget {
public:
    // Adds the amount, rounded half to even, to the loaded player's inventory; warns and credits nothing
    // without a player or an item.
    static void PlayCurrency(const ItemConfig* item, double amount, int tokens = 1, float scale = 1);
};
