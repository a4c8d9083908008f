/*
 * Checks which colliders a ray from the camera meets, and in which order. Each test places shapes
 * in the world, projects a world point to the screen and turns that screen point back into a ray,
 * so projection and picking are tested together. Hits are mostly compared by object name, nearest
 * first. The camera stands at height 50, above every shape the tests place.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider.h"
#include "engine/world/Physics.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using engine::BoxCollider;
using engine::Physics;
using engine::RaycastHit;
using engine::Vec3;

// Stands for something drawn in the world at a given depth.
class Sprite : public engine::Component {
public:
    explicit Sprite(float depth) : depth_(depth) {}
    // The layer is the same for all instances, so two of them differ only in depth.
    engine::DrawLayer Layer() const override { return engine::DrawLayer::World; }
    float DrawDepth() const override { return depth_; }

private:
    float depth_;
};

// A camera high above the map, looking down on it.
class RaycastTest : public HeadlessEngineTest {
protected:
    RaycastTest() {
        auto& rig = engine::SceneManager::CreateObject("camera");
        rig.GetTransform().localPosition = {0, 0, 50};
        camera = &rig.AddComponent<engine::Camera>();
    }

    // Returns the collider so that a test can change its size, switch it off or reach its object
    // through Owner(). The size stays at its default unless the caller sets it.
    BoxCollider& AddBox(const char* name, Vec3 position) {
        auto& object = engine::SceneManager::CreateObject(name);
        object.GetTransform().localPosition = position;
        return object.AddComponent<BoxCollider>();
    }

    std::vector<std::string> NamesHitAt(Vec3 world) const {
        std::vector<std::string> names;
        for (const RaycastHit& hit :
             Physics::RaycastAll(camera->ScreenPointToRay(camera->WorldToScreen(world))))
            names.push_back(hit.Object()->Name());
        return names;
    }

    engine::Camera* camera = nullptr;
};

TEST_F(RaycastTest, TheNearestActiveEnabledColliderUnderTheFingerIsHit) {
    // Centred on (3, 2), the ground spans -2 to 8 in x and -3 to 7 in y, so it lies under the
    // target too.
    AddBox("ground", {3, 2, 0}).size = {10, 10};
    AddBox("house", {3, 2, 2});
    // This box is lower than the house, so the expected order differs from the order of creation
    // and from its reverse.
    AddBox("roof", {3, 2, 1});
    AddBox("elsewhere", {-5, -5, 3});
    // This box and the next are higher than the house and would come first if inactive objects or
    // disabled colliders were counted.
    AddBox("hidden", {3, 2, 5}).Owner().SetActive(false);
    AddBox("switched off", {3, 2, 4}).SetEnabled(false);

    const Vec3 target{3.2f, 2.1f, 0};
    EXPECT_EQ(NamesHitAt(target), (std::vector<std::string>{"house", "roof", "ground"}));

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(camera->ScreenPointToRay(camera->WorldToScreen(target)), hit));
    EXPECT_EQ(hit.Object()->Name(), "house");
    // The target is at height 0 but the hit is at height 2. Equal x and y mean that the ray runs
    // straight down.
    EXPECT_NEAR(hit.point.x, target.x, 1e-4f);
    EXPECT_NEAR(hit.point.y, target.y, 1e-4f);
    EXPECT_FLOAT_EQ(hit.point.z, 2);
    // The camera's height of 50 less the hit's height of 2.
    EXPECT_FLOAT_EQ(hit.distance, 48);
}

TEST_F(RaycastTest, AMissLeavesAnEmptyHit) {
    AddBox("house", {0, 0, 0});
    RaycastHit hit;
    // This hit fills the variable first, so the miss below has to clear it and not just leave it
    // alone.
    ASSERT_TRUE(Physics::Raycast(camera->ScreenPointToRay(camera->WorldToScreen({0, 0, 0})), hit));
    EXPECT_FALSE(Physics::Raycast(camera->ScreenPointToRay(camera->WorldToScreen({4, 4, 0})), hit));
    EXPECT_FALSE(hit);
    EXPECT_EQ(hit.Object(), nullptr);
}

TEST_F(RaycastTest, CollidersAtTheSameHeightComeInTheOrderTheyAreDrawnOnTop) {
    AddBox("first", {0, 0, 0});
    AddBox("second", {0, 0, 0});
    // At equal height and without a drawn component, the box created later comes first.
    EXPECT_EQ(NamesHitAt({0, 0, 0}), (std::vector<std::string>{"second", "first"}));

    AddBox("deep", {0, 0, 0}).Owner().AddComponent<Sprite>(5.f);
    AddBox("shallow", {0, 0, 0}).Owner().AddComponent<Sprite>(-1.f);
    // A greater draw depth comes first. The boxes without a Sprite rank between 5 and -1 and keep
    // their own order.
    EXPECT_EQ(NamesHitAt({0, 0, 0}), (std::vector<std::string>{"deep", "second", "first", "shallow"}));
}

struct ShapeCase {
    const char* name;
    bool circle;
    Vec3 scale;
    float rotation;
    engine::Vec2 point;
    bool inside;

    // GoogleTest finds this through the argument's type and prints the case by name instead of as
    // raw bytes.
    friend void PrintTo(const ShapeCase& c, std::ostream* out) { *out << '"' << c.name << '"'; }
};

class RaycastShapeTest : public RaycastTest, public ::testing::WithParamInterface<ShapeCase> {};

// A 2×1 box or a circle of radius 1, both moved one unit right by their offset, on an object at (10, 0).
TEST_P(RaycastShapeTest, ShapesFollowTheirObjectsScaleRotationAndOffset) {
    const ShapeCase& c = GetParam();
    auto& object = engine::SceneManager::CreateObject("shape");
    object.GetTransform().localPosition = {10, 0, 0};
    object.GetTransform().localScale = c.scale;
    object.GetTransform().localRotation = c.rotation;
    engine::Collider* collider = nullptr;
    if (c.circle) {
        auto& circle = object.AddComponent<engine::CircleCollider>();
        circle.radius = 1;
        collider = &circle;
    } else {
        auto& box = object.AddComponent<BoxCollider>();
        box.size = {2, 1};
        collider = &box;
    }
    // The offset is in the object's own space, so it scales and turns with it: at scale 2 the
    // box's centre moves from x = 11 to x = 12.
    collider->offset = {1, 0};
    // The same answer is expected from the collider directly and from a ray through the camera.
    EXPECT_EQ(collider->ContainsWorldPoint(c.point), c.inside);
    EXPECT_EQ(!NamesHitAt({c.point.x, c.point.y, 0}).empty(), c.inside);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, RaycastShapeTest,
    ::testing::Values(ShapeCase{"BoxInsideOffset", false, {1, 1, 1}, 0, {11.9f, 0.4f}, true},
                      ShapeCase{"BoxAboveItsHalfHeight", false, {1, 1, 1}, 0, {11, 0.6f}, false},
                      ShapeCase{"BoxDoubledReachesFurther", false, {2, 2, 1}, 0, {13.9f, 0.9f}, true},
                      ShapeCase{"BoxTurnedUpright", false, {1, 1, 1}, 90, {10.2f, 1.9f}, true},
                      ShapeCase{"BoxTurnedLeavesItsOldPlace", false, {1, 1, 1}, 90, {11.9f, 0}, false},
                      ShapeCase{"BoxScaledToNothing", false, {0, 0, 1}, 0, {10, 0}, false},
                      ShapeCase{"CircleInside", true, {1, 1, 1}, 0, {11.6f, 0.7f}, true},
                      ShapeCase{"CircleCornerOutside", true, {1, 1, 1}, 0, {11.8f, 0.8f}, false},
                      ShapeCase{"CircleUsesTheLargerScale", true, {1, 3, 1}, 0, {11, 2.9f}, true}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
