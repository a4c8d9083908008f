#pragma once

#include "engine/ui/Graphic.h"

// A ring around the middle of its rectangle that fills clockwise from the top as its progress goes from 0
// to 1, over a faint full track.
class ProgressRing : public engine::Graphic {
public:
    ProgressRing() { raycastTarget = false; }

    float progress = 0;
    // Thickness as a part of the rectangle's smaller side.
    float thickness = 0.09f;
    engine::Color trackColor;

    void Draw(engine::Renderer& renderer) const override;
};
