#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// Where an interface element sits on the screen, in pixels, and how many pixels one canvas unit covers there.
struct ScreenPlacement {
    Rect rect;
    float pixelsPerUnit = 1;
};

// Places an interface element inside its parent's rectangle. The anchors pick a region of the parent (0,0 is
// its lower-left corner, 1,1 its upper-right); the size delta is added to that region's size; the pivot is
// the point of the element (0..1 across it) that the anchored position places, measured from the anchors'
// matching point. Lengths are canvas units with y pointing up. The anchored position is the object's local
// position, so moving the transform (a tween, a slide-in) moves the element, and its local scale scales the
// element and everything below it around the pivot. An object in the interface without a RectTransform fills
// its parent.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    // Anchors on the parent's corners, no size delta, no offset: the element covers its parent.
    void StretchToParent();

    // Width and height in canvas units once the anchors have been applied to the parent.
    Vec2 Size() const;
    Rect ScreenRect() const;

    // Layout of any object in the interface, with or without a RectTransform. Objects outside every canvas
    // are laid out on the whole screen at one pixel per unit.
    static ScreenPlacement PlacementOf(const SceneObject& object);
};

}  // namespace engine
