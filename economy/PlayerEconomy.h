#pragma once

// Connects the economy's formulas and the rewards to the loaded player: its buildings, profit boost,
// prestige, researches and skills. Installed once when the game starts; tests install their own stand-ins
// instead.
void InstallPlayerEconomy();
