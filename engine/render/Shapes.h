#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/Math.h"

namespace engine::shapes {

// The outline of a circle, counter-clockwise on screen, with enough corners to look round at its size.
std::vector<Vec2> Circle(Vec2 center, float radius);

// The outline of a rectangle whose corners are quarter circles of the given radius (at most half the
// shorter side).
std::vector<Vec2> RoundedRect(Rect rect, float radius);

// The four corners of a line drawn as a band of the given width.
std::array<Vec2, 4> ThickLine(Vec2 from, Vec2 to, float width);

// Splits a simple polygon (convex or not, either winding, no self-crossings) into triangles and returns
// three point indices per triangle. Degenerate or crossing outlines give as many triangles as can be found.
std::vector<int> Triangulate(std::span<const Vec2> polygon);

}  // namespace engine::shapes
