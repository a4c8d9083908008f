#pragma once

#include <string>
#include <string_view>

#include "core/items/ItemConfig.h"
#include "engine/Math.h"

namespace engine {
class Image;
}

// The art of an icon the content names, under art/ ("icons/skills/scholar" for the icon "skills/scholar").
std::string IconArt(std::string_view icon);
// The art of an item's icon ("icons/items/coins" for the icon "items/coins").
std::string ItemIconArt(const ItemConfig& item);
// The item's own colour: the round token that stands in for a missing icon.
engine::Color ItemColor(const ItemConfig& item);
// The frame colour of an item or ship of that quality.
engine::Color QualityColor(ItemConfig::Quality quality);
// Shows the item's icon on the image, untinted; when the icon's art file is missing, the item's round token
// instead, after one warning per icon.
void ShowItemArt(engine::Image& image, const ItemConfig& item);
