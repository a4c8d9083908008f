#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/Math.h"

namespace engine {
class Camera;
}

// A camera's projection of the world plane for drawing on it in code: world points to screen
// pixels and world lengths to pixel lengths.
class WorldView {
public:
    explicit WorldView(const engine::Camera& camera) : camera_(&camera) {}
    // The main camera's view; nothing when there is no main camera to draw through.
    static std::optional<WorldView> OfMainCamera();

    engine::Vec2 ToScreen(engine::Vec2 world) const;
    float Pixels(float worldLength) const;
    // An outline given in world units around a world point, in screen pixels.
    std::vector<engine::Vec2> ToScreen(engine::Vec2 origin, std::span<const engine::Vec2> outline) const;
    // The outline of an ellipse on the world plane, in screen pixels.
    std::vector<engine::Vec2> Ellipse(engine::Vec2 center, engine::Vec2 radii) const;

private:
    const engine::Camera* camera_;
};
