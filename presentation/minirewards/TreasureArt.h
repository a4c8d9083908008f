#pragma once

#include <cstdint>
#include <string>

#include "engine/Math.h"

enum class MiniRewardType : int32_t;

// The picture of a kind of treasure as it stands on its spot: the art, and its size in world units (the
// art's own proportions), which is also the size of its tap area.
struct TreasureArt {
    std::string image;
    engine::Vec2 size;
};

// A kind the art does not know shows as a chest.
TreasureArt ArtOf(MiniRewardType type);
