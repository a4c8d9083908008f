#include "presentation/villagers/IslandGround.h"

#include "engine/world/NavGrid.h"
#include "presentation/world/IslandLayoutConfig.h"

namespace {

constexpr float kCellSize = 0.16f;
// A building stands on its position; its walls take an oval a little behind it, as wide as its picture's
// base.
constexpr engine::Vec2 kBuildingFootprintRadii{0.78f, 0.42f};
constexpr float kBuildingFootprintRise = 0.3f;
// A palm's trunk or a rock takes this share of the picture's width around its foot.
constexpr float kDecorationFootprint = 0.14f;

bool InsideOval(engine::Vec2 point, engine::Vec2 centre, engine::Vec2 radii) {
    if (radii.x <= 0 || radii.y <= 0) return false;
    const float dx = (point.x - centre.x) / radii.x;
    const float dy = (point.y - centre.y) / radii.y;
    return dx * dx + dy * dy <= 1;
}

}  // namespace

std::shared_ptr<const engine::NavGrid> BuildWalkableGround(const IslandLayoutConfig& layout) {
    const engine::Vec2 radii{layout.walkRadii.x, layout.walkRadii.y};
    const auto isWalkable = [&layout, radii](engine::Vec2 point) {
        if (!InsideOval(point, {0, 0}, radii)) return false;
        for (const IslandBuildingPlace& place : layout.buildings) {
            const engine::Vec2 centre{place.position.x, place.position.y + kBuildingFootprintRise};
            if (InsideOval(point, centre, kBuildingFootprintRadii)) return false;
        }
        for (const IslandDecoration& decoration : layout.decorations) {
            const float radius = decoration.size * kDecorationFootprint;
            if (InsideOval(point, {decoration.position.x, decoration.position.y}, {radius, radius}))
                return false;
        }
        return true;
    };
    return std::make_shared<engine::NavGrid>(engine::Vec2{-radii.x, -radii.y}, engine::Vec2{radii.x, radii.y},
                                             kCellSize, isWalkable);
}
