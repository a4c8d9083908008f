#pragma once

#include "engine/Math.h"

// A coconut in flight over the playfield (units of the 1080×1920 reference screen, y up). Its motion is the
// exact throw under constant gravity, so where it is depends only on the time, never on the frame rate.
struct Coconut {
    static constexpr float kGravity = -2500;

    engine::Vec2 launchPosition;
    engine::Vec2 launchVelocity;
    double launchTime = 0;
    float radius = 70;
    // Degrees per second the drawing turns; the cut ignores it.
    float spin = 0;

    engine::Vec2 PositionAt(double time) const;
    engine::Vec2 VelocityAt(double time) const;
};

// Whether the segment from a to b passes within radius of the center (its ends included).
bool SegmentTouchesCircle(engine::Vec2 a, engine::Vec2 b, engine::Vec2 center, float radius);
