#include "engine/world/Camera.h"

#include <algorithm>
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

float Camera::WorldUnitsPerPixel() const {
    return orthographicSize * 2 / Screen::Height();
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
    const Vec3 eye = GetTransform().WorldPosition();
    const float pixelsPerUnit = 1 / WorldUnitsPerPixel();
    const Vec2 screen = Screen::Size();
    return {screen.x / 2 + (world.x - eye.x) * pixelsPerUnit,
            screen.y / 2 - (world.y - eye.y) * pixelsPerUnit};
}

Vec3 Camera::ScreenToWorld(Vec2 point) const {
    const Vec3 eye = GetTransform().WorldPosition();
    const float unitsPerPixel = WorldUnitsPerPixel();
    const Vec2 screen = Screen::Size();
    return {eye.x + (point.x - screen.x / 2) * unitsPerPixel,
            eye.y - (point.y - screen.y / 2) * unitsPerPixel, 0};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    Vec3 origin = ScreenToWorld(point);
    origin.z = GetTransform().WorldPosition().z;
    return {origin, {0, 0, -1}};
}

}  // namespace engine
