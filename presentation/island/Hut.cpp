/*
 * Draws a hut from flat shapes, back to front: shadow, walls, door and roof. The shapes are laid
 * out in world units around the object's position and turned into pixels by the main camera's
 * view; without a view nothing is drawn.
 */
#include "presentation/island/Hut.h"

#include <array>

#include "engine/Transform.h"
#include "engine/render/Renderer.h"
#include "presentation/island/IslandPalette.h"
#include "presentation/island/WorldView.h"

// Negated so that a lower place gives a greater depth: y = -2.3 gives 2.3, y = 0.5 gives -0.5.
float Hut::DrawDepth() const {
    return -GetTransform().WorldPosition().y;
}

void Hut::Draw(engine::Renderer& renderer) const {
    const std::optional<WorldView> view = WorldView::OfMainCamera();
    if (!view) return;
    const engine::Vec2 base = GetTransform().WorldPosition().XY();
    const float wallHeight = width * 0.7f;
    renderer.FillPolygon(view->Ellipse(base + engine::Vec2{0.1f, 0}, {width * 0.75f, width * 0.22f}),
                         island_palette::kShadow);

    const engine::Vec2 topLeft = view->ToScreen(base + engine::Vec2{-width / 2, wallHeight});
    const float pixelWidth = view->Pixels(width);
    renderer.FillRoundedRect({topLeft.x, topLeft.y, pixelWidth, view->Pixels(wallHeight)}, pixelWidth * 0.06f,
                             island_palette::kHutWall);

    const float doorWidth = width * 0.28f;
    // The door is as tall as its top is above the base, so it ends at the ground.
    const engine::Vec2 doorTop = view->ToScreen(base + engine::Vec2{-doorWidth / 2, wallHeight * 0.62f});
    renderer.FillRoundedRect(
        {doorTop.x, doorTop.y, view->Pixels(doorWidth), view->Pixels(wallHeight * 0.62f)},
        view->Pixels(doorWidth) * 0.3f, island_palette::kHutDoor);

    // At width 1.5 the walls are 1.05 high; the roof starts at 1.0, overlapping them slightly, and
    // peaks at 1.98.
    const float overhang = width * 0.18f;
    const std::array<engine::Vec2, 3> roof{
        engine::Vec2{-width / 2 - overhang, wallHeight - 0.05f},
        engine::Vec2{width / 2 + overhang, wallHeight - 0.05f},
        engine::Vec2{0, wallHeight + width * 0.62f},
    };
    renderer.FillPolygon(view->ToScreen(base, roof), island_palette::kHutRoof);
}
