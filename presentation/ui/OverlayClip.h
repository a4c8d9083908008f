#pragma once

#include "engine/Component.h"
#include "presentation/ui/OverlayBand.h"

// Keeps one overlay of the map off the bars: while its rectangle, at its full size, is not wholly inside the
// band between the top bar and the bottom menu, its pictures and texts are off, so it neither draws nor takes
// a finger. Its object stays active, so what the game shows or hides and the tweens playing on it go on.
class OverlayClip : public engine::Component {
public:
    void Keep(OverlayBand band);
    bool Inside() const { return inside_; }

    // The overlay's heights at scale 1 in its layer, which covers the whole canvas.
    static OverlayBand SpanOf(const engine::SceneObject& overlay);

private:
    bool inside_ = true;
};
