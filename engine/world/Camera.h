#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A ray in world space; world x points right, y up, z towards the camera.
struct Ray {
    Vec3 origin;
    Vec3 direction;
};

// An orthographic camera looking down on the world plane from its object's position.
// orthographicSize is half the height of the view in world units; the width follows the screen's shape. On a
// screen narrower than 9:16 the view is as wide as it would be at 9:16, and taller.
class Camera : public Component {
public:
    float orthographicSize = 10;
    Color background = Color::FromRgb(0x2a8fbd);

    // The first active camera marked main, or nullptr.
    static Camera* Main();
    bool isMain = true;

    Vec2 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec2 screen) const;
    Ray ScreenPointToRay(Vec2 screen) const;
    // Where the world's origin lies on the screen, on whole pixels: a pan then moves every picture in the
    // world by the same whole pixels, and the window can move the last frame instead of drawing it again.
    Vec2 ScreenOffset() const;
    // World units per screen pixel.
    float WorldUnitsPerPixel() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
