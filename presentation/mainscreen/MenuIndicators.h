#pragma once

struct MainScreen;

// Lights the red dots of the bottom menu: Research while a research on offer can be bought, Skills while a
// skill point waits, Quests while a quest or an achievement waits to be claimed.
void AddMenuIndicators(const MainScreen& screen);
