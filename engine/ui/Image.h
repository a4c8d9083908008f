#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A filled rectangle of the interface, optionally with rounded corners (a panel, a button's background, the
// dimming behind popups), or a picture of the game's art stretched over the rectangle and tinted by the
// colour.
class Image : public Graphic {
public:
    // Radius of the corners in canvas units; 0 draws square corners.
    float cornerRadius = 0;
    // The art's name (its path under art/ without ".svg"); when set, the picture is drawn instead of the
    // fill.
    std::string sprite;

    void Draw(Renderer& renderer) const override;
};

}  // namespace engine
