#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

// A filled rectangle of the interface, optionally with rounded corners (a panel, a button's background, the
// dimming behind popups).
class Image : public Graphic {
public:
    // Radius of the corners in canvas units; 0 draws square corners.
    float cornerRadius = 0;

    void Draw(Renderer& renderer) const override;
};

}  // namespace engine
