#pragma once

#include <string>
#include <string_view>

#include "engine/Math.h"

class ItemConfig;
namespace engine {
class Image;
}

// The art of an icon the content names, under art/ ("icons/skills/scholar" for the icon "skills/scholar").
std::string IconArt(std::string_view icon);
// The art of an item's icon ("icons/items/coins" for the icon "items/coins").
std::string ItemIconArt(const ItemConfig& item);
// The item's own colour: the round token that stands in for a missing icon.
engine::Color ItemColor(const ItemConfig& item);
// Shows the item's icon on the image, untinted; when the icon's art file is missing, the item's round token
// instead, after one warning per icon.
void ShowItemArt(engine::Image& image, const ItemConfig& item);
