#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

// The monster standing on the island at its anchor's position: a round purple body with horns, eyes and
// teeth, in world units. It is drawn with the interface, just above the buildings' markers and bubbles and
// below every window, so nothing on the island hides it.
class MonsterSprite : public engine::Component {
public:
    engine::Ref<engine::SceneObject> anchor;
    float radius = 0.7f;

    engine::DrawLayer Layer() const override { return engine::DrawLayer::Interface; }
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
