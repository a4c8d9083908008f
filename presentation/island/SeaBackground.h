#pragma once

#include "engine/Component.h"

// The open sea behind the island: the whole screen in deep blue with rows of slowly swaying wave crests that
// lie in the world, so a pan slides them with the island.
class SeaBackground : public engine::Component {
public:
    engine::DrawLayer Layer() const override { return engine::DrawLayer::World; }
    float DrawDepth() const override { return -1000; }
    void Draw(engine::Renderer& renderer) const override;
};
