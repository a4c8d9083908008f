/*
 * Computes a throw in closed form and tests a cut segment against a circle.
 */
#include "activities/minigames/Coconut.h"

#include <algorithm>

engine::Vec2 Coconut::PositionAt(double time) const {
    // Subtracted as doubles first, so a long game time does not cost precision.
    const auto t = static_cast<float>(time - launchTime);
    // With an upward launch at 2000, 0.8 s gives 1600 - 800 = 800 units, the peak.
    return launchPosition + launchVelocity * t + engine::Vec2{0, kGravity} * (t * t / 2);
}

engine::Vec2 Coconut::VelocityAt(double time) const {
    const auto t = static_cast<float>(time - launchTime);
    return launchVelocity + engine::Vec2{0, kGravity} * t;
}

bool SegmentTouchesCircle(engine::Vec2 a, engine::Vec2 b, engine::Vec2 center, float radius) {
    const engine::Vec2 along = b - a;
    const float lengthSquared = along.x * along.x + along.y * along.y;
    const engine::Vec2 toCenter = center - a;
    // Clamping keeps the nearest point on the segment; a zero-length cut is tested as a point.
    const float t = lengthSquared > 0
                        ? std::clamp((toCenter.x * along.x + toCenter.y * along.y) / lengthSquared, 0.f, 1.f)
                        : 0.f;
    return (a + along * t - center).Length() <= radius;
}
