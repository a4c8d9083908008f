#pragma once

#include "engine/Math.h"

// The one palette and type scale of the game's interface: warm parchment panels on a tropical sea, dark
// cocoa letters, and three button colours. Sizes are canvas units of the 1080×1920 reference screen.
namespace ui_palette {

constexpr engine::Color kPanel = engine::Color::FromRgb(0xfff4dc);
constexpr engine::Color kPanelEdge = engine::Color::FromRgb(0xd9a566);
constexpr engine::Color kPanelHeader = engine::Color::FromRgb(0x2f7fc8);
constexpr engine::Color kSlot = engine::Color::FromRgb(0xf6e2bd);
constexpr engine::Color kTopBar = engine::Color::FromRgb(0x15395c, 0.78f);
constexpr engine::Color kInk = engine::Color::FromRgb(0x4a2f1b);
constexpr engine::Color kInkSoft = engine::Color::FromRgb(0x8a6a4d);
constexpr engine::Color kWhite = engine::Color::FromRgb(0xffffff);
constexpr engine::Color kShadow = engine::Color::FromRgb(0x000000, 0.25f);

constexpr engine::Color kBlue = engine::Color::FromRgb(0x2d8cf0);
constexpr engine::Color kBluePressed = engine::Color::FromRgb(0x1f6cc0);
constexpr engine::Color kGreen = engine::Color::FromRgb(0x3cb44b);
constexpr engine::Color kGreenPressed = engine::Color::FromRgb(0x2b8c38);
constexpr engine::Color kPurple = engine::Color::FromRgb(0x8e5cf7);
constexpr engine::Color kPurplePressed = engine::Color::FromRgb(0x6c3fd1);
constexpr engine::Color kDisabled = engine::Color::FromRgb(0xa7adb5);
constexpr engine::Color kDisabledText = engine::Color::FromRgb(0xe8eaed);

constexpr engine::Color kCoin = engine::Color::FromRgb(0xffc531);
constexpr engine::Color kCoinEdge = engine::Color::FromRgb(0xd98e04);
constexpr engine::Color kGem = engine::Color::FromRgb(0x39d5f2);
constexpr engine::Color kGemEdge = engine::Color::FromRgb(0x1685c9);
constexpr engine::Color kBadge = engine::Color::FromRgb(0xff3b30);
constexpr engine::Color kGood = engine::Color::FromRgb(0x2e9e44);
constexpr engine::Color kBad = engine::Color::FromRgb(0xe0342b);

constexpr float kTitleSize = 64;
constexpr float kHeadingSize = 48;
constexpr float kBodySize = 40;
constexpr float kCaptionSize = 32;

// No control is shorter than a fingertip: a phone 375 points wide shows the 1080 units of the reference
// screen, so 44 points are about 127 units.
constexpr float kMinButtonHeight = 128;
constexpr float kCornerRadius = 28;

}  // namespace ui_palette
