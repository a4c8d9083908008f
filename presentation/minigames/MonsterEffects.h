#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

// The sparks of one hit on the monster: stars and specks burst from where it was struck and fall away,
// then the object removes itself.
class MonsterHitSparks : public engine::Component {
public:
    static constexpr float kLifetime = 0.45f;

    // Fixes the burst's directions; each hit turns it a little so no two look alike.
    float turn = 0;

    engine::DrawLayer Layer() const override { return engine::DrawLayer::Interface; }
    void Draw(engine::Renderer& renderer) const override;

protected:
    void Update() override;

private:
    float age_ = 0;
};

// The monster's end: a ring of smoke puffs swells where it stood and stars spin out of it, then the object
// removes itself.
class MonsterDeathPuff : public engine::Component {
public:
    static constexpr float kLifetime = 0.9f;
    // Across the whole cloud at its widest, in world units.
    float size = 2.4f;

    engine::DrawLayer Layer() const override { return engine::DrawLayer::Interface; }
    void Draw(engine::Renderer& renderer) const override;

protected:
    void Update() override;

private:
    float age_ = 0;
};
