#pragma once

#include "presentation/ui/UiPalette.h"

// The mini-games' screens use the interface's palette and type scale, under the names their drawing uses.
namespace minigame_palette {

using ui_palette::kBlue;
using ui_palette::kBodySize;
using ui_palette::kCaptionSize;
using ui_palette::kCoin;
using ui_palette::kGreen;
using ui_palette::kHeadingSize;
using ui_palette::kInk;
using ui_palette::kInkSoft;
using ui_palette::kPanel;
using ui_palette::kPurple;
using ui_palette::kTitleSize;
using ui_palette::kWhite;
constexpr engine::Color kBar = ui_palette::kTopBar;
constexpr engine::Color kRed = ui_palette::kBad;

}  // namespace minigame_palette
