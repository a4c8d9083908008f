#pragma once

#include "engine/Math.h"

// The colours of the buildings' bubbles, buttons and panels: cream paper, warm wood and a coin gold, the same
// as the island's art.
namespace building_palette {

inline constexpr engine::Color kInk = engine::Color::FromRgb(0x4a2f1f);
inline constexpr engine::Color kPaper = engine::Color::FromRgb(0xfff6e3);
inline constexpr engine::Color kGold = engine::Color::FromRgb(0xf5b82e);
inline constexpr engine::Color kLeaf = engine::Color::FromRgb(0x4fae55);
inline constexpr engine::Color kTrack = engine::Color::FromRgb(0x4a2f1f, 0.18f);
inline constexpr engine::Color kWhite = engine::Color::FromRgb(0xffffff);
inline constexpr engine::Color kDimmed = engine::Color::FromRgb(0xb8aa96);
// A price the player cannot pay yet.
inline constexpr engine::Color kShort = engine::Color::FromRgb(0xd2392f);

}  // namespace building_palette
