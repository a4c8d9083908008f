#include "presentation/island/SeaBackground.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/render/Renderer.h"
#include "presentation/island/IslandPalette.h"
#include "presentation/island/WorldView.h"

void SeaBackground::Draw(engine::Renderer& renderer) const {
    const engine::Vec2 screen = renderer.ScreenSize();
    renderer.FillRect({0, 0, screen.x, screen.y}, island_palette::kDeepSea);

    // Crest spacing follows the screen's height so the sea looks the same on every window size.
    const float unit = screen.y / 40;
    const float rowSpacing = unit * 2.4f;
    const float crestSpacing = unit * 5;
    const float crestLength = unit * 1.6f;
    const float thickness = unit * 0.22f;
    // The crests belong to the world: they are laid out from where the world's origin is on screen, on
    // whole pixels, so a pan slides them with the island by exactly the camera's movement.
    const std::optional<WorldView> view = WorldView::OfMainCamera();
    const engine::Vec2 origin = view ? view->ToScreen({0, 0}) : engine::Vec2{};
    const float originX = std::round(origin.x);
    const float originY = std::round(origin.y);
    // The first row above the screen's top, counted from the world's origin so each row keeps its sway.
    const int firstRow = static_cast<int>(std::floor((-originY - rowSpacing / 2) / rowSpacing));
    const auto time = static_cast<float>(engine::Time::UnscaledGameTime());
    for (int row = firstRow;; ++row) {
        const float y = originY + rowSpacing / 2 + static_cast<float>(row) * rowSpacing;
        if (y - unit >= screen.y) break;
        // On whole pixels, so that a row is drawn again only when it has moved by one.
        const float sway = std::round(std::sin(time * 0.7f + static_cast<float>(row) * 1.3f) * unit * 0.6f);
        const float rowStart = originX + (row % 2 == 0 ? 0 : crestSpacing / 2) + sway;
        const int firstCrest = -static_cast<int>(std::ceil((rowStart + crestSpacing) / crestSpacing));
        for (int crest = firstCrest;; ++crest) {
            const float x = rowStart + static_cast<float>(crest) * crestSpacing;
            if (x >= screen.x + crestSpacing) break;
            // A crest on whole pixels is moved with the kept picture of the sea when the camera pans.
            const float left = std::round(x);
            renderer.FillRect({left, std::round(y - thickness / 2), std::round(x + crestLength) - left,
                               std::round(thickness)},
                              island_palette::kWaveCrest);
        }
    }
}
