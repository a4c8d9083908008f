#pragma once

#include <string>

#include "engine/Component.h"

// Draws the fishing scene behind its controls from the controller on the same object: the lagoon from the
// pier, the rod and, once the line is out, the line down to the float with the fish circling under it; on a
// catch the fish leaps out of the water.
class FishingSceneView : public engine::Component {
public:
    static constexpr float kLeapSeconds = 0.7f;

    // The picture of a fish of the content: "minigames/fish_" and its name in lower case.
    static std::string FishArt(const std::string& fishName);

    engine::DrawLayer Layer() const override { return engine::DrawLayer::World; }
    float DrawDepth() const override { return 1e9f; }
    void Draw(engine::Renderer& renderer) const override;

protected:
    void Update() override;

private:
    // Game time at which the catch began; negative while there is none.
    double catchStartedAt_ = -1;
};

// Draws the catch gauges in its object's rectangle from the controller above it: the fish's track with the
// fish and the catch band, and the catch meter beside it.
class FishingSlidersView : public engine::Component {
public:
    engine::DrawLayer Layer() const override { return engine::DrawLayer::Interface; }
    void Draw(engine::Renderer& renderer) const override;
};
