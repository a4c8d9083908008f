/*
 * Works out where an interface object lies on the screen by walking up its parents to a canvas, or
 * to the root, and building frames on the way back down. Each frame gives a rectangle around the
 * object's pivot plus the origin and scale that turn its units into pixels with y up. Nothing is
 * cached, so every query reflects the current anchors and transforms. PlacementOf converts the
 * final frame to the top-down pixel rectangle used for drawing.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

Vec2 Multiply(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

// An element's frame: its rectangle in its own units (origin at the pivot, y up) and how those units map to
// screen pixels measured from the screen's lower-left corner.
struct Frame {
    Rect local;
    Vec2 origin;
    Vec2 scale;
};

Frame ScreenFrame(float pixelsPerUnit) {
    const Vec2 screen = Screen::Size();
    const Vec2 units = screen / pixelsPerUnit;
    // The pivot is the screen's centre. A 1000 by 2000 screen at 2 pixels per unit gives the local
    // rectangle (-250, -500, 500, 1000) with its origin at pixel (500, 1000).
    return {{-units.x / 2, -units.y / 2, units.x, units.y}, screen / 2, {pixelsPerUnit, pixelsPerUnit}};
}

// The layout settings of an object; one without a RectTransform covers its parent.
struct Anchoring {
    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{0, 0};
};

Anchoring AnchoringOf(const SceneObject& object) {
    const auto* rect = object.GetComponent<RectTransform>();
    if (!rect) return {};
    return {rect->anchorMin, rect->anchorMax, rect->pivot, rect->sizeDelta};
}

Frame FrameOf(const SceneObject& object) {
    // A canvas ends the walk upwards, so its own position and anchors play no part. A factor of
    // zero or less becomes 1, since ScreenFrame divides by it.
    if (const auto* canvas = object.GetComponent<Canvas>()) {
        const float scale = canvas->ScaleFactor();
        return ScreenFrame(scale > 0 ? scale : 1);
    }
    const Frame parent = object.Parent() ? FrameOf(*object.Parent()) : ScreenFrame(1);

    const auto [anchorMin, anchorMax, pivot, sizeDelta] = AnchoringOf(object);
    const Vec2 parentMin{parent.local.x, parent.local.y};
    const Vec2 parentSize{parent.local.width, parent.local.height};
    const Vec2 anchorLow = parentMin + Multiply(anchorMin, parentSize);
    const Vec2 anchorHigh = parentMin + Multiply(anchorMax, parentSize);
    // With a parent 400 wide starting at -200, anchors 0.25 and 0.75 land on -100 and 100; a size
    // delta of 20 makes the width 220.
    const Vec2 size = anchorHigh - anchorLow + sizeDelta;
    const Transform& transform = object.GetTransform();
    const Vec2 pivotInParent =
        anchorLow + Multiply(anchorHigh - anchorLow, pivot) + transform.localPosition.XY();

    // The offset is scaled by the parent's scale alone because it is in the parent's units. The
    // object's own scale applies from its pivot outwards and passes on to its children.
    return {{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y},
            parent.origin + Multiply(parent.scale, pivotInParent),
            Multiply(parent.scale, transform.localScale.XY())};
}

}  // namespace

Vec2 RectTransform::AnchoredPosition() const {
    return GetTransform().localPosition.XY();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    // Written through a reference so that z keeps its value.
    Vec3& local = GetTransform().localPosition;
    local.x = position.x;
    local.y = position.y;
}

void RectTransform::StretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    SetAnchoredPosition({0, 0});
}

Vec2 RectTransform::Size() const {
    // In the element's own units, so no scale is applied, unlike in ScreenRect.
    const Rect local = FrameOf(Owner()).local;
    return {local.width, local.height};
}

Rect RectTransform::ScreenRect() const {
    return PlacementOf(Owner()).rect;
}

ScreenPlacement RectTransform::PlacementOf(const SceneObject& object) {
    const Frame frame = FrameOf(object);
    const float left = frame.origin.x + frame.scale.x * frame.local.x;
    const float right = frame.origin.x + frame.scale.x * (frame.local.x + frame.local.width);
    const float bottom = frame.origin.y + frame.scale.y * frame.local.y;
    const float top = frame.origin.y + frame.scale.y * (frame.local.y + frame.local.height);
    // Screen rectangles count y downwards from the top edge.
    const float screenHeight = Screen::Height();
    // A negative scale swaps the edges, hence min, max and abs. On a screen 2000 high, a bottom of
    // 300 and a top of 500 give y = 1500 and height 200.
    return {{std::min(left, right), screenHeight - std::max(bottom, top), std::abs(right - left),
             std::abs(top - bottom)},
            std::abs(frame.scale.y)};
}

}  // namespace engine
