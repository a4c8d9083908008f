/*
 * Paints the ground as five filled copies of one wobbling ellipse, the largest first, so each
 * smaller copy leaves a rim of the one below. Outline makes the points around the origin, and Draw
 * places them around the object's position.
 */
#include "presentation/island/IslandGround.h"

#include <cmath>
#include <numbers>

#include "engine/Transform.h"
#include "engine/render/Renderer.h"
#include "presentation/island/IslandPalette.h"
#include "presentation/island/WorldView.h"

std::vector<engine::Vec2> IslandGround::Outline(float scale) const {
    constexpr int kPoints = 72;
    std::vector<engine::Vec2> outline;
    outline.reserve(kPoints);
    for (int i = 0; i < kPoints; ++i) {
        // Gives 72 points 5 degrees apart, without repeating the first. The wobble uses whole
        // multiples of the angle, so the coast meets itself after a full turn; its parts add up to
        // at most 0.15 either way.
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kPoints;
        // A few slow bumps keep the coast from looking like a perfect ellipse.
        const float wobble = 1 + 0.07f * std::sin(3 * angle + 0.4f) + 0.05f * std::cos(5 * angle) +
                             0.03f * std::sin(8 * angle + 1.1f);
        outline.push_back(
            {std::cos(angle) * radii.x * wobble * scale, std::sin(angle) * radii.y * wobble * scale});
    }
    return outline;
}

void IslandGround::Draw(engine::Renderer& renderer) const {
    const std::optional<WorldView> view = WorldView::OfMainCamera();
    if (!view) return;
    const engine::Vec3 position = GetTransform().WorldPosition();
    const engine::Vec2 center = position.XY();
    renderer.FillPolygon(view->ToScreen(center, Outline(1.3f)), island_palette::kLagoon);
    renderer.FillPolygon(view->ToScreen(center, Outline(1.07f)), island_palette::kFoam);
    renderer.FillPolygon(view->ToScreen(center, Outline(1)), island_palette::kSand);
    // The grass sits above the centre, which leaves more beach below it. With radii.y at 5.3 it
    // moves up by about 0.42, and the lighter grass by another 0.16.
    const engine::Vec2 inland = center + engine::Vec2{0, radii.y * 0.08f};
    renderer.FillPolygon(view->ToScreen(inland, Outline(0.72f)), island_palette::kGrassShade);
    renderer.FillPolygon(view->ToScreen(inland + engine::Vec2{0, radii.y * 0.03f}, Outline(0.66f)),
                         island_palette::kGrass);
}
