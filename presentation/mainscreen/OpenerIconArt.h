#pragma once

// The pictures of the main screen's openers beside the menu's own: the ship of the dock, the gear of the
// settings and the chest of the offline storage, drawn inline as <sprite=N>.
void RegisterOpenerIconArt();

constexpr int kShipIcon = 30;
constexpr int kGearIcon = 31;
constexpr int kChestIcon = 32;
