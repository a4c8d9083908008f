/*
 * Keeps a queue of timestamped world points, oldest in front, and draws it as a line that fades.
 * Begin has to come before AddPoint, which drops points while nothing is emitting. Update removes
 * expired points and Draw takes width and opacity from the age of those left, so a stopped streak
 * fades without further calls.
 */
#include "presentation/camera/SwipeTrail.h"

#include "engine/Time.h"
#include "engine/render/Renderer.h"
#include "engine/world/Camera.h"

void SwipeTrail::Begin(engine::Vec3 world) {
    points_.clear();
    emitting_ = true;
    AddPoint(world);
}

void SwipeTrail::AddPoint(engine::Vec3 world) {
    if (!emitting_) return;
    points_.push_back({world, engine::Time::UnscaledGameTime()});
}

void SwipeTrail::Update() {
    // Points are appended in time order, so testing the front is enough.
    const double now = engine::Time::UnscaledGameTime();
    while (!points_.empty() && now - points_.front().time > kLifetime) points_.pop_front();
}

void SwipeTrail::Draw(engine::Renderer& renderer) const {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera || points_.size() < 2) return;
    const double now = engine::Time::UnscaledGameTime();
    const float pixels = widthInUnits / camera->WorldUnitsPerPixel();
    for (std::size_t i = 1; i < points_.size(); ++i) {
        // Younger points are wider and brighter.
        const auto life = static_cast<float>(1 - (now - points_[i].time) / kLifetime);
        // At an age of 0.125 s life is 0.5: half the width and half the opacity.
        if (life <= 0) continue;
        engine::Color shade = color;
        shade.a *= life;
        const engine::Vec2 from = camera->WorldToScreen(points_[i - 1].world);
        const engine::Vec2 to = camera->WorldToScreen(points_[i].world);
        renderer.DrawLine(from, to, pixels * life, shade);
        renderer.FillCircle(to, pixels * life / 2, shade);
    }
}
