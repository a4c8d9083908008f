/*
 * Turns circles, rounded rectangles and thick lines into corner points, and splits polygons into
 * triangles. The two curved outlines take their number of corners from SegmentsFor, so they get
 * finer with the radius. Triangulate returns indices into the points it was given, so its result
 * is useful only together with that same array.
 */
#include "engine/render/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace engine::shapes {
namespace {

// Corners per full turn: about one every four pixels of outline, within sane bounds.
int SegmentsFor(float radius) {
    const float circumference = 2 * std::numbers::pi_v<float> * radius;
    // A radius of 20 gives 125.7 / 4, cut to 31 corners; a radius of 0 still gives 12, and from
    // about 82 on it stays at 128.
    return std::clamp(static_cast<int>(circumference / 4), 12, 128);
}

// Covers a quarter turn including both ends, so it appends segments + 1 points.
void AppendArc(std::vector<Vec2>& points, Vec2 center, float radius, float fromAngle, int segments) {
    const float step = std::numbers::pi_v<float> / 2 / static_cast<float>(segments);
    for (int i = 0; i <= segments; ++i) {
        const float angle = fromAngle + step * static_cast<float>(i);
        points.push_back({center.x + radius * std::cos(angle), center.y + radius * std::sin(angle)});
    }
}

// Twice the signed area of the triangle, positive when it winds the way SignedArea counts as
// positive.
float Cross(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

float SignedArea(std::span<const Vec2> polygon) {
    float area = 0;
    // j trails i and starts at the last point, so the closing edge is included.
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        area += polygon[j].x * polygon[i].y - polygon[i].x * polygon[j].y;
    }
    return area / 2;
}

bool InsideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Points on an edge count as inside. The test holds only for a positively wound triangle,
    // which Triangulate checks first.
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

}  // namespace

std::vector<Vec2> Circle(Vec2 center, float radius) {
    const int segments = SegmentsFor(radius);
    std::vector<Vec2> points;
    points.reserve(static_cast<std::size_t>(segments));
    const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(segments);
    for (int i = 0; i < segments; ++i) {
        const float angle = step * static_cast<float>(i);
        points.push_back({center.x + radius * std::cos(angle), center.y - radius * std::sin(angle)});
    }
    return points;
}

std::vector<Vec2> RoundedRect(Rect rect, float radius) {
    radius = std::clamp(radius, 0.f, std::min(rect.width, rect.height) / 2);
    const int segments = std::max(2, SegmentsFor(radius) / 4);
    const float left = rect.x + radius;
    const float right = rect.x + rect.width - radius;
    const float top = rect.y + radius;
    const float bottom = rect.y + rect.height - radius;
    constexpr float kQuarter = std::numbers::pi_v<float> / 2;
    std::vector<Vec2> points;
    // Angles grow clockwise on screen here, the opposite winding to Circle. The straight sides
    // come from joining one arc's end to the next one's start.
    AppendArc(points, {right, bottom}, radius, 0, segments);
    AppendArc(points, {left, bottom}, radius, kQuarter, segments);
    AppendArc(points, {left, top}, radius, 2 * kQuarter, segments);
    AppendArc(points, {right, top}, radius, 3 * kQuarter, segments);
    return points;
}

std::array<Vec2, 4> ThickLine(Vec2 from, Vec2 to, float width) {
    const Vec2 along = to - from;
    const float length = along.Length();
    // Without a direction the division below would be by zero; four equal points enclose nothing.
    if (length <= 0) return {from, from, from, from};
    // The perpendicular, scaled to half the width: from (0, 0) to (10, 0) at width 4 it is (0, 10)
    // * 0.2 = (0, 2).
    const Vec2 side = Vec2{-along.y, along.x} * (width / 2 / length);
    return {from + side, to + side, to - side, from - side};
}

std::vector<int> Triangulate(std::span<const Vec2> polygon) {
    std::vector<int> triangles;
    if (polygon.size() < 3) return triangles;
    std::vector<int> remaining(polygon.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    // Ear clipping works on one winding; a clockwise outline is walked backwards.
    if (SignedArea(polygon) < 0) std::reverse(remaining.begin(), remaining.end());

    // Counts corners refused in a row. Once it reaches the number remaining, every corner has
    // failed and the loop gives up instead of running forever.
    std::size_t misses = 0;
    std::size_t i = 0;
    while (remaining.size() > 3 && misses < remaining.size()) {
        const std::size_t n = remaining.size();
        const int prev = remaining[(i + n - 1) % n];
        const int cur = remaining[i % n];
        const int next = remaining[(i + 1) % n];
        const Vec2 a = polygon[static_cast<std::size_t>(prev)];
        const Vec2 b = polygon[static_cast<std::size_t>(cur)];
        const Vec2 c = polygon[static_cast<std::size_t>(next)];
        // A flat or inward corner is never an ear, nor is one whose triangle contains another
        // remaining corner.
        bool ear = Cross(a, b, c) > 0;
        for (std::size_t k = 0; ear && k < n; ++k) {
            const int other = remaining[k];
            if (other == prev || other == cur || other == next) continue;
            ear = !InsideTriangle(polygon[static_cast<std::size_t>(other)], a, b, c);
        }
        if (ear) {
            triangles.insert(triangles.end(), {prev, cur, next});
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i % n));
            misses = 0;
        } else {
            ++i;
            ++misses;
        }
        // After a cut, i already stands on the following corner; this wraps it when the last one
        // was removed or passed.
        i %= remaining.size();
    }
    if (remaining.size() == 3) triangles.insert(triangles.end(), remaining.begin(), remaining.end());
    return triangles;
}

}  // namespace engine::shapes
