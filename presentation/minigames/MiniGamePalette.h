#pragma once

#include "engine/Math.h"

// Colours and text sizes of the mini-games' screens, in canvas units of the 1080×1920 reference screen.
namespace minigame_palette {

constexpr engine::Color kPanel = engine::Color::FromRgb(0xfff4dc);
constexpr engine::Color kInk = engine::Color::FromRgb(0x4a2f1b);
constexpr engine::Color kInkSoft = engine::Color::FromRgb(0x8a6a4d);
constexpr engine::Color kWhite = engine::Color::FromRgb(0xffffff);
constexpr engine::Color kBar = engine::Color::FromRgb(0x15395c, 0.78f);
constexpr engine::Color kGreen = engine::Color::FromRgb(0x3cb44b);
constexpr engine::Color kBlue = engine::Color::FromRgb(0x2d8cf0);
constexpr engine::Color kPurple = engine::Color::FromRgb(0x8e5cf7);
constexpr engine::Color kRed = engine::Color::FromRgb(0xe0342b);
constexpr engine::Color kCoin = engine::Color::FromRgb(0xffc531);

constexpr float kTitleSize = 64;
constexpr float kHeadingSize = 48;
constexpr float kBodySize = 40;
constexpr float kCaptionSize = 32;

}  // namespace minigame_palette
