/*
 * Checks the engine's shape functions through sizes and areas, so that the order and choice of
 * points stay free. Each triangulation case is cut into triangles, and their summed area is
 * compared with the area of the outline itself. Circles and rounded rectangles are checked through
 * the distance and bounds of their points.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/Shapes.h"

using engine::Vec2;

namespace {

// The shoelace formula: j trails i by one and starts at the last point, which closes the outline.
// With no points, size() - 1 wraps round, but the loop never runs and the area is 0. Taking the
// absolute value makes the winding direction irrelevant.
float Area(const std::vector<Vec2>& points) {
    float area = 0;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        area += points[j].x * points[i].y - points[i].x * points[j].y;
    }
    return std::abs(area) / 2;
}

// Each triangle adds a positive area whatever its winding, so overlaps can't cancel out. An
// incomplete group of indices at the end is ignored.
float TrianglesArea(const std::vector<Vec2>& points, const std::vector<int>& triangles) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        area += Area({points[static_cast<std::size_t>(triangles[i])],
                      points[static_cast<std::size_t>(triangles[i + 1])],
                      points[static_cast<std::size_t>(triangles[i + 2])]});
    }
    return area;
}

std::vector<Vec2> Reversed(std::vector<Vec2> points) {
    return {points.rbegin(), points.rend()};
}

struct OutlineCase {
    const char* name;
    std::vector<Vec2> points;
    friend void PrintTo(const OutlineCase& c, std::ostream* out) { *out << c.name; }
};

// Both outlines have inward corners, where a plain fan of triangles could spill outside. The L
// measures 10 * 3 + 3 * 7 = 51.
const std::vector<Vec2> kLShape{{0, 0}, {10, 0}, {10, 3}, {3, 3}, {3, 10}, {0, 10}};
const std::vector<Vec2> kStar{{5, 0}, {6, 4},  {10, 4}, {7, 6}, {8, 10},
                              {5, 7}, {2, 10}, {3, 6},  {0, 4}, {4, 4}};

class TriangulateTest : public ::testing::TestWithParam<OutlineCase> {};

}  // namespace

TEST_P(TriangulateTest, TrianglesCoverTheOutlineExactlyOnce) {
    const std::vector<Vec2>& outline = GetParam().points;

    const std::vector<int> triangles = engine::shapes::Triangulate(outline);

    // Cutting n corners without adding points gives n - 2 triangles: the L's 6 points make 4
    // triangles, or 12 indices.
    EXPECT_EQ(triangles.size(), (outline.size() - 2) * 3);
    EXPECT_NEAR(TrianglesArea(outline, triangles), Area(outline), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Outlines, TriangulateTest,
    ::testing::Values(OutlineCase{"Square", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}},
                      OutlineCase{"SquareOtherWay", Reversed({{0, 0}, {4, 0}, {4, 4}, {0, 4}})},
                      OutlineCase{"LShape", kLShape}, OutlineCase{"LShapeOtherWay", Reversed(kLShape)},
                      OutlineCase{"Star", kStar}, OutlineCase{"StarOtherWay", Reversed(kStar)}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(TriangulateEdgeTest, FewerThanThreePointsGiveNoTriangles) {
    EXPECT_TRUE(engine::shapes::Triangulate(std::vector<Vec2>{}).empty());
    EXPECT_TRUE(engine::shapes::Triangulate(std::vector<Vec2>{{0, 0}, {5, 5}}).empty());
}

TEST(ShapeOutlineTest, CirclePointsLieOnTheCircleAndBigCirclesGetMoreCorners) {
    const Vec2 center{50, -20};
    const std::vector<Vec2> small = engine::shapes::Circle(center, 5);
    const std::vector<Vec2> big = engine::shapes::Circle(center, 200);

    for (const Vec2 point : big) EXPECT_NEAR((point - center).Length(), 200, 1e-3f);
    EXPECT_GT(big.size(), small.size());
}

TEST(ShapeOutlineTest, RoundedRectStaysInsideItsRectangleAndClampsTheRadius) {
    const engine::Rect rect{10, 20, 40, 30};
    // A radius beyond half the shorter side makes the short sides half circles.
    const std::vector<Vec2> outline = engine::shapes::RoundedRect(rect, 100);

    for (const Vec2 point : outline) {
        EXPECT_GE(point.x, rect.x - 1e-3f);
        EXPECT_LE(point.x, rect.x + rect.width + 1e-3f);
        EXPECT_GE(point.y, rect.y - 1e-3f);
        EXPECT_LE(point.y, rect.y + rect.height + 1e-3f);
    }
    // The radius is clamped to 15, half of the height 30. That leaves a 10 by 30 middle and two
    // half circles: 300 + 706.9, about 1007. The 3% tolerance allows for straight edges cutting
    // across the arcs.
    const float capsuleArea = (rect.width - rect.height) * rect.height + 3.14159f * 15 * 15;
    EXPECT_NEAR(Area(outline), capsuleArea, capsuleArea * 0.03f);
}
