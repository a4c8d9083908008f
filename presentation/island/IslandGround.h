#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

// The island's ground around its object: a lagoon of shallow water, a line of surf, the sand beach and the
// grass inland, all from one gently irregular outline.
class IslandGround : public engine::Component {
public:
    // Half the island's width and height in world units.
    engine::Vec2 radii{3.5f, 5.3f};

    engine::DrawLayer Layer() const override { return engine::DrawLayer::World; }
    float DrawDepth() const override { return -500; }
    void Draw(engine::Renderer& renderer) const override;

    // The beach's outline around the island's centre, in world units.
    std::vector<engine::Vec2> Outline(float scale = 1) const;
};
