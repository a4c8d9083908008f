/*
 * Keeps icon numbers and art names in one table that serves both the name lookup and the drawing
 * callbacks, so a new picture takes a constant in the header and one row here.
 */
#include "presentation/mainscreen/InlineIconArt.h"

#include <string>

#include "engine/render/Renderer.h"
#include "engine/ui/InlineIcons.h"

namespace {

struct IconArt {
    int index;
    std::string_view art;
};

constexpr IconArt kIconArt[] = {
    {kCoinIcon, "ui/coin"},         {kGemIcon, "ui/gem"},         {kVideoIcon, "ui/video"},
    {kGiftIcon, "ui/gift"},         {kUpgradeIcon, "ui/upgrade"}, {kResearchIcon, "ui/research"},
    {kSkillsIcon, "ui/skills"},     {kQuestsIcon, "ui/quests"},   {kShopIcon, "ui/shop"},
    {kSettingsIcon, "ui/settings"}, {kDockIcon, "ui/dock"},       {kAchievementsIcon, "ui/achievements"},
    {kStorageIcon, "ui/storage"},
};

}  // namespace

// The returned view points into a string literal of the table and stays valid for the whole run.
std::string_view InlineIconArtName(int index) {
    for (const IconArt& entry : kIconArt) {
        if (entry.index == index) return entry.art;
    }
    return {};
}

void RegisterInlineIconArt() {
    for (const IconArt& entry : kIconArt) {
        // Each callback carries its own copy of the name.
        engine::InlineIcons::Register(
            entry.index,
            [art = std::string(entry.art)](engine::Renderer& renderer, engine::Rect square,
                                           engine::Color tint) { renderer.DrawImage(art, square, tint); });
    }
}
