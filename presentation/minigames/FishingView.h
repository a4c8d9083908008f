#pragma once

#include "engine/Component.h"

// Draws the fishing scene behind its controls from the controller on the same object: the lagoon, the rod
// and, once the line is out, the line down to the float.
class FishingSceneView : public engine::Component {
public:
    engine::DrawLayer Layer() const override { return engine::DrawLayer::World; }
    float DrawDepth() const override { return 1e9f; }
    void Draw(engine::Renderer& renderer) const override;
};

// Draws the catch gauges in its object's rectangle from the controller above it: the fish's track with the
// fish and the catch band, and the catch meter beside it.
class FishingSlidersView : public engine::Component {
public:
    engine::DrawLayer Layer() const override { return engine::DrawLayer::Interface; }
    void Draw(engine::Renderer& renderer) const override;
};
