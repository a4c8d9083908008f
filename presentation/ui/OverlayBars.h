#pragma once

#include <vector>

#include "engine/Math.h"

// The parts of the screen the map's overlays keep clear of: the bars of the main screen and the pieces that
// stand under the top bar and over the menu, in canvas units from the lower-left corner of the screen (y up).
struct OverlayBars {
    std::vector<engine::Rect> areas;

    // Whether a rectangle touches none of the bars.
    bool Allow(const engine::Rect& rect) const {
        for (const engine::Rect& bar : areas) {
            if (rect.x < bar.x + bar.width && bar.x < rect.x + rect.width && rect.y < bar.y + bar.height &&
                bar.y < rect.y + rect.height)
                return false;
        }
        return true;
    }
};
