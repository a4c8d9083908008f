#pragma once

#include "engine/Component.h"

// The monster standing on the island at its object's position: a round purple body with horns, eyes and
// teeth, in world units.
class MonsterSprite : public engine::Component {
public:
    float radius = 0.7f;

    engine::DrawLayer Layer() const override { return engine::DrawLayer::World; }
    // In front of the island's buildings and trees.
    float DrawDepth() const override { return 1000; }
    void Draw(engine::Renderer& renderer) const override;
};

// A ring that spreads from a tap on the map and fades, then removes its object.
class TapRing : public engine::Component {
public:
    static constexpr float kLifetime = 0.4f;

    engine::DrawLayer Layer() const override { return engine::DrawLayer::World; }
    float DrawDepth() const override { return 1001; }
    void Draw(engine::Renderer& renderer) const override;

protected:
    void Update() override;

private:
    float age_ = 0;
};
