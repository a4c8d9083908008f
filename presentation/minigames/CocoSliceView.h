#pragma once

#include "engine/Component.h"

// Draws the coconut slice from its controller on the same object: the jungle backdrop, the flying coconuts
// and their halves, the blade's trail, the points popups, the combo, the score and the clock.
class CocoSliceView : public engine::Component {
public:
    engine::DrawLayer Layer() const override { return engine::DrawLayer::World; }
    // Over everything the island may still draw: the game covers the whole screen.
    float DrawDepth() const override { return 1e9f; }
    void Draw(engine::Renderer& renderer) const override;
};
