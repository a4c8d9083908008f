#pragma once

#include <limits>

// The strip of the screen between the top bar and the bottom menu where the map's overlays may show, in
// canvas units from the bottom of the screen.
struct OverlayBand {
    float bottom = 0;
    float top = 0;

    // No bars at all: nothing is kept out.
    static constexpr OverlayBand Everywhere() {
        return {-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    }

    // Whether a rectangle spanning these heights lies wholly inside the strip.
    constexpr bool Holds(float rectBottom, float rectTop) const {
        return rectBottom >= bottom && rectTop <= top;
    }
    friend constexpr bool operator==(OverlayBand, OverlayBand) = default;
};
