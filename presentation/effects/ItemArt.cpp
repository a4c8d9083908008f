/*
 * Builds art paths from icon names and gives items without art a fallback look. ShowItemArt asks
 * ArtExists for the file, then sets either the sprite or a plain token coloured by ItemColor,
 * which tries the icon table first and the item's quality after it.
 */
#include "presentation/effects/ItemArt.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "core/items/ItemConfig.h"
#include "engine/ArtFolder.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "presentation/ui/UiPalette.h"

namespace {

struct IconColor {
    std::string_view icon;
    engine::Color color;
};

constexpr IconColor kIconColors[] = {
    {"items/coins", ui_palette::kCoin},
    {"items/gems", ui_palette::kGem},
    {"items/planks", engine::Color::FromRgb(0xc58b4e)},
    {"items/stone", engine::Color::FromRgb(0x9aa5b1)},
    {"items/rope", engine::Color::FromRgb(0xd8b56a)},
    {"items/sailcloth", engine::Color::FromRgb(0xf2efe6)},
    {"items/pearls", engine::Color::FromRgb(0xf7e8f2)},
};

// Indexed by the numeric value of ItemConfig::Quality, so the order here has to follow that enum.
constexpr engine::Color kQualityColors[] = {
    engine::Color::FromRgb(0xb7c4cf),
    engine::Color::FromRgb(0x4aa3ff),
    engine::Color::FromRgb(0xb06cff),
    engine::Color::FromRgb(0xffb020),
};

// Asks the disk once per art file: every token of every claim shows an icon.
bool ArtExists(const std::string& art) {
    // Both answers are kept while the program runs, so art added after a miss is not noticed until
    // the next start.
    static std::map<std::string, bool, std::less<>> known;
    const std::string file = (engine::ArtFolder() / (art + ".svg")).string();
    if (const auto found = known.find(file); found != known.end()) return found->second;
    // With an error code the check does not throw; a path that cannot be examined counts as
    // missing.
    std::error_code error;
    const bool exists = std::filesystem::is_regular_file(file, error);
    if (!exists) engine::log::Warning("[Items] No icon art " + art + ".svg; the item shows as a round token");
    known.emplace(file, exists);
    return exists;
}

}  // namespace

std::string IconArt(std::string_view icon) {
    return "icons/" + std::string(icon);
}

std::string ItemIconArt(const ItemConfig& item) {
    return IconArt(item.icon);
}

engine::Color ItemColor(const ItemConfig& item) {
    for (const IconColor& entry : kIconColors) {
        if (entry.icon == item.icon) return entry.color;
    }
    return QualityColor(item.quality);
}

engine::Color QualityColor(ItemConfig::Quality quality) {
    // A negative value turns into a very large index here, so the single bound check below sends
    // values off either end to the first colour.
    const auto index = static_cast<std::size_t>(quality);
    return index < std::size(kQualityColors) ? kQualityColors[index] : kQualityColors[0];
}

void ShowItemArt(engine::Image& image, const ItemConfig& item) {
    if (const std::string art = ItemIconArt(item); ArtExists(art)) {
        image.sprite = art;
        image.color = ui_palette::kWhite;
        return;
    }
    image.sprite.clear();
    image.color = ItemColor(item);
    // Round: a corner radius of half the token's size.
    image.cornerRadius = 1000;
}
