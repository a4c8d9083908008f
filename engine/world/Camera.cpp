/*
 * Converts between world units and screen pixels for an orthographic view and keeps the list of
 * enabled cameras that Main searches. The conversions share one scale, from WorldUnitsPerPixel,
 * and one origin, from ScreenOffset, so WorldToScreen and ScreenToWorld undo each other up to
 * float rounding.
 */
#include "engine/world/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Screen.h"
#include "engine/Transform.h"

namespace engine {
namespace {
std::vector<Camera*> enabledCameras;
}

Camera* Camera::Main() {
    auto main =
        std::find_if(enabledCameras.begin(), enabledCameras.end(), [](Camera* c) { return c->isMain; });
    return main == enabledCameras.end() ? nullptr : *main;
}

void Camera::OnEnable() {
    enabledCameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(enabledCameras, this);
}

// On a 900 x 1920 screen with orthographicSize 10, the width stays 11.25 units, so a pixel is
// 0.0125 units and the view is 24 units high instead of 20.
float Camera::WorldUnitsPerPixel() const {
    const Vec2 screen = Screen::Size();
    // Narrower than 9:16 (a tall phone), the view keeps the width it has at 9:16 and shows more sea above and
    // below, instead of cutting off the island's sides.
    if (screen.x > 0 && screen.x * 16 < screen.y * 9) return orthographicSize * 2 * 9 / 16 / screen.x;
    return orthographicSize * 2 / screen.y;
}

Vec2 Camera::ScreenOffset() const {
    const Vec3 eye = GetTransform().WorldPosition();
    const float pixelsPerUnit = 1 / WorldUnitsPerPixel();
    const Vec2 screen = Screen::Size();
    return {std::round(screen.x / 2 - eye.x * pixelsPerUnit),
            std::round(screen.y / 2 + eye.y * pixelsPerUnit)};
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
    const float pixelsPerUnit = 1 / WorldUnitsPerPixel();
    const Vec2 origin = ScreenOffset();
    return {origin.x + world.x * pixelsPerUnit, origin.y - world.y * pixelsPerUnit};
}

Vec3 Camera::ScreenToWorld(Vec2 point) const {
    const float unitsPerPixel = WorldUnitsPerPixel();
    const Vec2 origin = ScreenOffset();
    return {(point.x - origin.x) * unitsPerPixel, (origin.y - point.y) * unitsPerPixel, 0};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    Vec3 origin = ScreenToWorld(point);
    // Starting at the camera's height makes Physics::RaycastAll skip colliders above the camera.
    origin.z = GetTransform().WorldPosition().z;
    return {origin, {0, 0, -1}};
}

}  // namespace engine
