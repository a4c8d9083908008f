#pragma once

struct MainScreen;

// Lights the red dots of the main screen's openers: Research while a research on offer can be bought, Skills
// while a skill point waits, Quests while a quest or an achievement waits to be claimed, Ships while a ship
// is back with its rewards, and the offline storage while today's instalment can be paid.
void AddMenuIndicators(const MainScreen& screen);
