#pragma once

#include <string>

#include "engine/Component.h"

// Milliseconds per frame in the top-left corner, smoothed over recent frames and refreshed a few times a
// second so it can be read while it changes.
class FrameTimeReadout : public engine::Component {
public:
    // How much of each new frame enters the average (the rest is the average so far).
    static constexpr float kSmoothing = 0.1f;
    static constexpr double kRefreshSeconds = 0.25;

    float SmoothedMilliseconds() const { return smoothedMilliseconds_; }
    const std::string& Shown() const { return shown_; }

    engine::DrawLayer Layer() const override { return engine::DrawLayer::Interface; }
    void Draw(engine::Renderer& renderer) const override;

protected:
    void Update() override;

private:
    float smoothedMilliseconds_ = 0;
    bool measured_ = false;
    double sinceRefresh_ = 0;
    std::string shown_;
};
