#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class SceneObject;
}

// A burst of stars and specks from the middle of an interface element, spreading past its edges and fading:
// a combo that grows, a building that reaches a new sub-level. It removes its own object when done.
class UISparkBurst : public engine::Component {
public:
    static constexpr float kLifetime = 0.5f;

    int sparks = 10;
    // How far the sparks fly, in the element's own units.
    float reach = 120;
    // Fixes the directions; bursts in a row turn a little against each other.
    float turn = 0;

    // A burst over the element, drawn after it.
    static UISparkBurst& Play(engine::SceneObject& over, int sparks, float reach);

    engine::DrawLayer Layer() const override { return engine::DrawLayer::Interface; }
    void Draw(engine::Renderer& renderer) const override;

protected:
    void Update() override;

private:
    float age_ = 0;
};
