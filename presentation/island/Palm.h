#pragma once

#include "engine/Component.h"

// A palm tree standing at its object's position: a leaning trunk, a crown of drooping leaves and coconuts.
class Palm : public engine::Component {
public:
    // Trunk height and how far the crown leans sideways, in world units.
    float height = 2.2f;
    float lean = 0.4f;

    engine::DrawLayer Layer() const override { return engine::DrawLayer::World; }
    // Things lower on the island stand in front of those behind them.
    float DrawDepth() const override;
    void Draw(engine::Renderer& renderer) const override;
};
