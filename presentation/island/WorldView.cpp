/*
 * Converts points and lengths on the world plane z = 0 to pixels through one camera, which the
 * view only points to and which must therefore outlive it.
 */
#include "presentation/island/WorldView.h"

#include <algorithm>

#include "engine/render/Shapes.h"
#include "engine/world/Camera.h"

std::optional<WorldView> WorldView::OfMainCamera() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return std::nullopt;
    return WorldView(*camera);
}

engine::Vec2 WorldView::ToScreen(engine::Vec2 world) const {
    return camera_->WorldToScreen({world.x, world.y, 0});
}

// At 0.02 world units per pixel, a length of 3 becomes 150 pixels.
float WorldView::Pixels(float worldLength) const {
    return worldLength / camera_->WorldUnitsPerPixel();
}

std::vector<engine::Vec2> WorldView::ToScreen(engine::Vec2 origin,
                                              std::span<const engine::Vec2> outline) const {
    std::vector<engine::Vec2> points;
    points.reserve(outline.size());
    for (const engine::Vec2 point : outline) points.push_back(ToScreen(origin + point));
    return points;
}

// Radii of 200 and 100 pixels start from a circle of radius 200; its point (0, 200) then becomes
// (0, 200 * 100 / 200) = (0, 100) before the centre is added.
std::vector<engine::Vec2> WorldView::Ellipse(engine::Vec2 center, engine::Vec2 radii) const {
    const engine::Vec2 middle = ToScreen(center);
    const engine::Vec2 size{Pixels(radii.x), Pixels(radii.y)};
    // A circle as wide as the longer axis has enough corners for the ellipse; it is squashed to shape.
    const float longest = std::max(size.x, size.y);
    std::vector<engine::Vec2> points = engine::shapes::Circle({0, 0}, longest);
    for (engine::Vec2& point : points)
        point = middle + engine::Vec2{point.x * size.x, point.y * size.y} / longest;
    return points;
}
