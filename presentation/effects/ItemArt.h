#pragma once

#include "engine/Math.h"

class ItemConfig;
namespace engine {
class Image;
}

// How an item looks on the interface: its colour, used by tokens, icons and the inline icons of texts.
engine::Color ItemColor(const ItemConfig& item);
// Turns the image into the item's round token.
void ShowItemArt(engine::Image& image, const ItemConfig& item);
