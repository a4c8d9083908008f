/*
 * Works out a sprite's depth and its rectangle on screen from its transform and the main camera,
 * and has the renderer draw it there.
 */
#include "engine/render/Sprite.h"

#include <cmath>

#include "engine/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/world/Camera.h"

namespace engine {

float Sprite::DrawDepth() const {
    // With equal offsets, a lower sprite gets the larger value: y = -3 gives 3, y = 2 gives -2.
    return sortOffset - GetTransform().WorldPosition().y;
}

Rect Sprite::ScreenRect() const {
    const Camera* camera = Camera::Main();
    if (!camera) return {};
    const Transform& transform = GetTransform();
    const Vec3 scale = transform.LossyScale();
    const float pixelsPerUnit = 1 / camera->WorldUnitsPerPixel();
    // A negative scale would otherwise give a negative width, which Draw skips.
    const float width = size.x * std::abs(scale.x) * pixelsPerUnit;
    const float height = size.y * std::abs(scale.y) * pixelsPerUnit;
    const Vec2 anchor = camera->WorldToScreen(transform.WorldPosition());
    // pivot is a fraction of the size: a pivot.y of 1 puts the bottom edge on the anchor.
    return {anchor.x - pivot.x * width, anchor.y - pivot.y * height, width, height};
}

void Sprite::Draw(Renderer& renderer) const {
    if (image.empty() || tint.a <= 0) return;
    const Rect rect = ScreenRect();
    if (rect.width < 1 || rect.height < 1) return;
    // The world turns counter-clockwise as seen from the camera; the screen's angles go clockwise.
    renderer.DrawImage(image, rect, tint, -GetTransform().WorldRotation());
}

}  // namespace engine
