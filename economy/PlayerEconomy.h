#pragma once

// Connects the economy's formulas and the rewards to the loaded player: its buildings, profit boost and
// prestige. Installed once when the game starts; tests install their own stand-ins instead.
void InstallPlayerEconomy();
