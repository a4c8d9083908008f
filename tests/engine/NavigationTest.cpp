/*
 * Checks path finding on a grid built from a yes-or-no question about points, and an agent that
 * walks the paths found. A path lists the corners after the start and ends with the destination,
 * and no value means no way. The tests share one field whose wall forces a detour.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Scene.h"
#include "engine/world/NavAgent.h"
#include "engine/world/NavGrid.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using engine::NavGrid;
using engine::Vec2;

// A 10 × 10 field with a wall across its middle at y = 0, open only near its right end (x > 4).
bool FieldWithAWall(Vec2 point) {
    // The edges belong to the ground: (3.9, 0.4) is wall, while (3.9, 0.5) and (4, 0) are open.
    const bool inWall = std::abs(point.y) < 0.5f && point.x < 4;
    return !inWall;
}

std::shared_ptr<const NavGrid> Field() {
    return std::make_shared<NavGrid>(Vec2{-5, -5}, Vec2{5, 5}, 0.25f, FieldWithAWall);
}

TEST(NavGridTest, AWalkGoesAroundTheWallAndEveryStretchOfItStaysOnTheGround) {
    const auto field = Field();
    const Vec2 from{-3, -3};
    const Vec2 to{-3, 3};

    const std::optional<std::vector<Vec2>> way = field->FindPath(from, to);

    ASSERT_TRUE(way.has_value());
    ASSERT_FALSE(way->empty());
    EXPECT_EQ(way->back(), to);
    // The path leaves out its start, so the first stretch has to be checked from there.
    Vec2 at = from;
    bool passedTheGap = false;
    for (const Vec2 corner : *way) {
        EXPECT_TRUE(field->IsClearLine(at, corner))
            << "a stretch crosses the wall near " << corner.x << ", " << corner.y;
        // 3.9 lies between the cell centres 3.875, inside the wall, and 4.125, in the gap.
        passedTheGap = passedTheGap || corner.x > 3.9f;
        at = corner;
    }
    EXPECT_TRUE(passedTheGap) << "the only way over is through the gap";
    // A path kept cell by cell would need at least 6 / 0.25 = 24 steps to get from y = -3 to y =
    // 3.
    EXPECT_LT(way->size(), 8u) << "the walk keeps only the corners where it turns";
}

TEST(NavGridTest, AStraightWalkInTheOpenIsOneStretch) {
    const auto field = Field();
    const std::optional<std::vector<Vec2>> way = field->FindPath({-4, 2}, {3, 4});
    ASSERT_TRUE(way.has_value());
    EXPECT_EQ(*way, (std::vector<Vec2>{{3, 4}}));
}

TEST(NavGridTest, NoWayLeadsIntoTheWallOffTheGroundOrToAShutOffPlace) {
    const auto field = Field();
    EXPECT_FALSE(field->FindPath({-3, -3}, {-3, 0}).has_value()) << "into the wall";
    EXPECT_FALSE(field->FindPath({-3, -3}, {-3, 7}).has_value()) << "off the grid";
    const NavGrid closed({-5, -5}, {5, 5}, 0.25f, [](Vec2 point) { return std::abs(point.y) >= 0.5f; });
    EXPECT_FALSE(closed.FindPath({-3, -3}, {-3, 3}).has_value()) << "across a wall without a gap";
    // Cell centres lie at odd multiples of 0.125, so the first open rows are at 0.625 and -0.625.
    // From 0.1 the upper one is nearer, 0.525 against 0.725.
    EXPECT_EQ(field->NearestWalkable({-3, 0.1f}).value().y, 0.625f);
}

class NavAgentTest : public HeadlessEngineTest {};

TEST_F(NavAgentTest, AnAgentWalksItsWayAtItsSpeedAndStopsAtTheEnd) {
    auto& walker = engine::SceneManager::CreateObject("walker");
    auto& agent = walker.AddComponent<engine::NavAgent>();
    agent.ground = Field();
    agent.speed = 2;
    agent.Warp({-3, -0.2f});
    EXPECT_FLOAT_EQ(walker.GetTransform().WorldPosition().y, -0.625f) << "warped off the wall to the ground";
    agent.Warp({-4, -4});
    ASSERT_TRUE(agent.SetDestination({0, -4}));
    EXPECT_FLOAT_EQ(agent.RemainingDistance(), 4);

    StepSeconds(1);

    EXPECT_NEAR(walker.GetTransform().WorldPosition().x, -2, 0.05f);
    EXPECT_NEAR(agent.Velocity().x, 2, 1e-3f);
    EXPECT_FALSE(agent.IsStopped());
    // By now 2.1 seconds at speed 2 allow 4.2 units for a way of 4, so the agent must stop on the
    // point and not run past it.
    StepSeconds(1.1);
    EXPECT_TRUE(agent.IsStopped());
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(walker.GetTransform().WorldPosition().XY(), (Vec2{0, -4}));
    ASSERT_TRUE(agent.SetDestination({-3, 0.1f}))
        << "a destination in the wall stands for the ground beside it";
    // The way through the gap is about 14 units long, and 10 seconds at speed 2 cover 20.
    StepSeconds(10);
    EXPECT_FLOAT_EQ(walker.GetTransform().WorldPosition().y, 0.625f) << "over the wall, through the gap";
    // The new ground has a closed strip from x = -2 to 2, with the agent on its left and the
    // destination on its right.
    agent.ground = std::make_shared<NavGrid>(Vec2{-5, -5}, Vec2{5, 5}, 0.25f,
                                             [](Vec2 point) { return std::abs(point.x) > 2; });
    EXPECT_FALSE(agent.SetDestination({3, 0})) << "no way leads to ground that is shut off";
}

}  // namespace
