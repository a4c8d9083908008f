#pragma once

namespace engine {
class Sprite;
}

// Sees a treasure's picture off the island, on an object of its own that removes itself when done: a
// collected treasure jumps up and fades in a burst of stars, one that went unpicked shrinks away.
void PlayTreasureFarewell(const engine::Sprite& picture, bool collected);
