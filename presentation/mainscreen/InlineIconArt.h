#pragma once

#include <string_view>

// The pictures texts show inline by number (<sprite=N>), drawn from the art under art/ui/: the coin before
// soft-currency amounts, the gem before hard-currency ones, the video symbol of rewarded-video buttons, the
// gift of the free-gift countdown, and the pictures of the main screen's buttons.
void RegisterInlineIconArt();

constexpr int kCoinIcon = 0;
constexpr int kGemIcon = 2;
constexpr int kVideoIcon = 3;
constexpr int kGiftIcon = 4;
constexpr int kUpgradeIcon = 10;
constexpr int kResearchIcon = 11;
constexpr int kSkillsIcon = 12;
constexpr int kQuestsIcon = 13;
constexpr int kShopIcon = 14;
constexpr int kSettingsIcon = 15;
constexpr int kDockIcon = 16;
constexpr int kAchievementsIcon = 17;
constexpr int kStorageIcon = 18;

// The art an inline icon is drawn from ("ui/coin"); empty for a number the game gives no picture.
std::string_view InlineIconArtName(int index);
