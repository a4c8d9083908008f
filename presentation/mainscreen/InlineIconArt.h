#pragma once

// The inline icons of the game's texts: <sprite=0> a coin, <sprite=2> a gem, <sprite=3> the video symbol and
// <sprite=4> the gift; and the pictures of the menu buttons.
void RegisterInlineIconArt();

constexpr int kUpgradeIcon = 10;
constexpr int kResearchIcon = 11;
constexpr int kSkillsIcon = 12;
constexpr int kQuestsIcon = 13;
