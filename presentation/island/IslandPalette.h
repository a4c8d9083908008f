#pragma once

#include "engine/Math.h"

// The placeholder island's colours: a warm tropical afternoon.
namespace island_palette {

inline constexpr engine::Color kDeepSea = engine::Color::FromRgb(0x1f6f9c);
inline constexpr engine::Color kWaveCrest = engine::Color::FromRgb(0x8fd8e8, 0.35f);
inline constexpr engine::Color kLagoon = engine::Color::FromRgb(0x4fbfc9);
inline constexpr engine::Color kFoam = engine::Color::FromRgb(0xe9f8f4);
inline constexpr engine::Color kSand = engine::Color::FromRgb(0xf3d9a0);
inline constexpr engine::Color kGrass = engine::Color::FromRgb(0x7cc46a);
inline constexpr engine::Color kGrassShade = engine::Color::FromRgb(0x63ad5a);
inline constexpr engine::Color kShadow = engine::Color::FromRgb(0x3b2a1a, 0.22f);
inline constexpr engine::Color kTrunk = engine::Color::FromRgb(0x8a5a3b);
inline constexpr engine::Color kLeaf = engine::Color::FromRgb(0x2f8f4e);
inline constexpr engine::Color kLeafLight = engine::Color::FromRgb(0x46a95c);
inline constexpr engine::Color kCoconut = engine::Color::FromRgb(0x6b4228);
inline constexpr engine::Color kHutWall = engine::Color::FromRgb(0xdfa86b);
inline constexpr engine::Color kHutRoof = engine::Color::FromRgb(0xb5523a);
inline constexpr engine::Color kHutDoor = engine::Color::FromRgb(0x5b3a29);
inline constexpr engine::Color kReadoutBackground = engine::Color::FromRgb(0x0b1f2a, 0.55f);
inline constexpr engine::Color kReadoutText = engine::Color::FromRgb(0xf4f7f2);

}  // namespace island_palette
