#pragma once

#include <cstdint>

// The two kinds of treasure that show up on the island. Stored as its number.
enum class MiniRewardType : int32_t { Chest = 0, Animal = 1 };
