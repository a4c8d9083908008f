#pragma once

#include "engine/Component.h"

// A small hut standing at its object's position: walls, a door and a pointed roof.
class Hut : public engine::Component {
public:
    // Width of the walls in world units; the rest follows.
    float width = 1.5f;

    engine::DrawLayer Layer() const override { return engine::DrawLayer::World; }
    // Things lower on the island stand in front of those behind them.
    float DrawDepth() const override;
    void Draw(engine::Renderer& renderer) const override;
};
