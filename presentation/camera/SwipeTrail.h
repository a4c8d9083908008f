#pragma once

#include <deque>

#include "engine/Component.h"
#include "engine/Math.h"

// The bright streak a swipe leaves across the island: points of the finger's path that fade and thin out
// shortly after the finger has passed.
class SwipeTrail : public engine::Component {
public:
    // Seconds a point of the path stays visible.
    static constexpr double kLifetime = 0.25;
    float widthInUnits = 0.22f;
    engine::Color color = engine::Color::FromRgb(0xfff4c8, 0.85f);

    // Starts a new streak at a world point.
    void Begin(engine::Vec3 world);
    void AddPoint(engine::Vec3 world);
    // The finger left: the streak fades out from here.
    void Stop() { emitting_ = false; }
    bool Emitting() const { return emitting_; }
    std::size_t PointCount() const { return points_.size(); }

    engine::DrawLayer Layer() const override { return engine::DrawLayer::World; }
    float DrawDepth() const override { return 10000; }
    void Draw(engine::Renderer& renderer) const override;

protected:
    void Update() override;

private:
    struct Point {
        engine::Vec3 world;
        double time;
    };
    std::deque<Point> points_;
    bool emitting_ = false;
};
