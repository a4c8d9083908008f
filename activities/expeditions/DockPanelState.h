#pragma once

#include <string>

class ExpeditionsManager;

// What the dock panel shows, ready for drawing.
struct DockPanelState {
    // "{available}/{maximum}" crew.
    std::string crewText;
    // "{experience}/{threshold}" as plain decimal numbers.
    std::string experienceText;
    std::string levelText;
    // Where the bar heads, 0 … 1.
    float progress = 0;
};

DockPanelState DescribeDockPanel(ExpeditionsManager& expeditions);
