#pragma once

#include "engine/Math.h"

// The sea's colours around the island: a warm tropical afternoon.
namespace island_palette {

inline constexpr engine::Color kDeepSea = engine::Color::FromRgb(0x1f6f9c);
inline constexpr engine::Color kWaveCrest = engine::Color::FromRgb(0x8fd8e8, 0.35f);

}  // namespace island_palette
