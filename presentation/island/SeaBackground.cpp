#include "presentation/island/SeaBackground.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/render/Renderer.h"
#include "presentation/island/IslandPalette.h"

void SeaBackground::Draw(engine::Renderer& renderer) const {
    const engine::Vec2 screen = renderer.ScreenSize();
    renderer.FillRect({0, 0, screen.x, screen.y}, island_palette::kDeepSea);

    // Crest spacing follows the screen's height so the sea looks the same on every window size.
    const float unit = screen.y / 40;
    const float rowSpacing = unit * 2.4f;
    const float crestSpacing = unit * 5;
    const float crestLength = unit * 1.6f;
    const auto time = static_cast<float>(engine::Time::UnscaledGameTime());
    int row = 0;
    for (float y = rowSpacing / 2; y < screen.y; y += rowSpacing, ++row) {
        // On whole pixels, so that a row is drawn again only when it has moved by one.
        const float sway = std::round(std::sin(time * 0.7f + static_cast<float>(row) * 1.3f) * unit * 0.6f);
        const float start = (row % 2 == 0 ? 0 : crestSpacing / 2) - crestSpacing + sway;
        for (float x = start; x < screen.x + crestSpacing; x += crestSpacing) {
            renderer.DrawLine({x, y}, {x + crestLength, y}, unit * 0.22f, island_palette::kWaveCrest);
        }
    }
}
