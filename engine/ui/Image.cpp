/*
 * Draws the rectangle as a picture, a rounded fill or a plain fill, in that order of preference,
 * so a sprite makes the corner radius irrelevant.
 */
#include "engine/ui/Image.h"

#include "engine/render/Renderer.h"

namespace engine {

void Image::Draw(Renderer& renderer) const {
    const Color shown = DisplayColor();
    if (shown.a <= 0 || !IsShown()) return;
    const ScreenPlacement placement = Placement();
    if (!sprite.empty()) {
        renderer.DrawImage(sprite, placement.rect, shown);
    } else if (cornerRadius > 0) {
        // Canvas units become pixels: a radius of 20 at 0.5 pixels per unit is 10 pixels.
        renderer.FillRoundedRect(placement.rect, cornerRadius * placement.pixelsPerUnit, shown);
    } else {
        renderer.FillRect(placement.rect, shown);
    }
}

}  // namespace engine
