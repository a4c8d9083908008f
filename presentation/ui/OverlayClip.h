#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "presentation/ui/OverlayBars.h"

namespace engine {
class RectTransform;
}

// Keeps one overlay of the map off the bars: while its rectangle, at its full size, touches one of them, its
// pictures and texts are off, so it neither draws nor takes a finger. Its object stays active, so what the
// game shows or hides and the tweens playing on it go on.
class OverlayClip : public engine::Component {
public:
    void Keep(const OverlayBars& bars);
    // Clear of the bars, and so shown.
    bool Clear() const { return clear_; }

    // The overlay's rectangle at scale 1 in its layer, which covers the whole canvas.
    static engine::Rect RectOf(const engine::SceneObject& overlay);

private:
    engine::Ref<engine::RectTransform> rect_;
    bool clear_ = true;
};
