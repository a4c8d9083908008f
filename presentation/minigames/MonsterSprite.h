#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Signal.h"

// The monster standing on the island at its anchor's position, in world units. It is drawn with the
// interface, just above the buildings' markers and bubbles and below every window, so nothing on the island
// hides it. Every hit makes it wince and squash with a burst of sparks; its end is a cloud of smoke.
class MonsterSprite : public engine::Component {
public:
    static constexpr float kWinceSeconds = 0.18f;

    engine::Ref<engine::SceneObject> anchor;
    float radius = 0.7f;

    engine::DrawLayer Layer() const override { return engine::DrawLayer::Interface; }
    void Draw(engine::Renderer& renderer) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnHit();
    void OnKilled();

    // Game time of the last hit; far in the past before the first.
    double hitAt_ = -100;
    int hits_ = 0;
    engine::Subscription hit_;
    engine::Subscription killed_;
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
