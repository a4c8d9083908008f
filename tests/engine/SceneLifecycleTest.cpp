/*
 * Drives scene objects through creation, activation, destruction and unloading, one frame per
 * Step, and checks what happens at once and what waits for a frame. The journalling component
 * appends each hook it receives to a vector owned by the test, so hook order is checked as a list
 * of strings. The remaining tests check references to destroyed objects and the arithmetic of
 * nested transforms.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene.h"
#include "tests/support/HeadlessEngine.h"

namespace {

// Writes each hook it sees into a shared journal.
class Journal : public engine::Component {
public:
    // Keeps a reference to the journal, so the vector must outlive the last hook; both users
    // destroy their objects and step before it goes out of scope.
    Journal(std::vector<std::string>& journal, std::string name)
        : journal_(journal), name_(std::move(name)) {}

protected:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const char* hook) { journal_.push_back(name_ + ":" + hook); }
    std::vector<std::string>& journal_;
    std::string name_;
};

using SceneLifecycleTest = HeadlessEngineTest;

TEST_F(SceneLifecycleTest, HooksRunInLifecycleOrderAcrossActivationAndDestruction) {
    std::vector<std::string> journal;
    auto& object = engine::SceneManager::CreateObject("thing");
    object.AddComponent<Journal>(journal, "a");
    Step();
    object.SetActive(false);
    Step();
    // Enabling is noted inside this call, while the update, disable and destroy that follow come
    // from the next Step. Awake and Start do not run a second time.
    object.SetActive(true);
    object.Destroy();
    EXPECT_EQ(journal.back(), "a:enable") << "destruction waits for the end of the frame";
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a:awake", "a:enable", "a:start", "a:update", "a:disable",
                                                 "a:enable", "a:update", "a:disable", "a:destroy"}));
}

TEST_F(SceneLifecycleTest, SceneBuilderObjectsAwakeOnlyOnceTheWholeSceneExists) {
    std::vector<std::string> journal;
    engine::SceneManager::Register("built", [&](engine::Scene& scene) {
        scene.CreateObject("first").AddComponent<Journal>(journal, "first");
        journal.push_back("built second");
        auto& hidden = scene.CreateObject("hidden");
        hidden.SetActive(false);
        hidden.AddComponent<Journal>(journal, "hidden");
    });
    ASSERT_NE(engine::SceneManager::Load("built"), nullptr);
    // "built second" comes first because Awake is held back until the builder returns. The hidden
    // object adds nothing, since it was inactive when the scene came up.
    EXPECT_EQ(journal, (std::vector<std::string>{"built second", "first:awake", "first:enable"}));
    engine::SceneManager::Unload("built");
    Step();
    EXPECT_FALSE(engine::SceneManager::IsLoaded("built"));
    EXPECT_EQ(journal.back(), "first:destroy");
}

TEST_F(SceneLifecycleTest, ReferencesEmptyOnceTheirObjectIsDestroyed) {
    auto& object = engine::SceneManager::CreateObject("short-lived");
    engine::Ref<engine::SceneObject> ref(&object);
    EXPECT_TRUE(ref);
    object.Destroy();
    Step();
    EXPECT_FALSE(ref);
}

TEST_F(SceneLifecycleTest, ChildWorldPositionFollowsParentScaleRotationAndPosition) {
    auto& parent = engine::SceneManager::CreateObject("parent");
    parent.GetTransform().localPosition = {10, 0, 0};
    parent.GetTransform().localScale = {2, 2, 1};
    parent.GetTransform().localRotation = 90;
    auto& child = parent.CreateChild("child");
    child.GetTransform().localPosition = {1, 0, 0};
    // Scale, then rotate, then move: (1, 0) becomes (2, 0), turned by 90 degrees (0, 2), and
    // shifted by the parent (10, 2).
    const engine::Vec3 world = child.GetTransform().WorldPosition();
    EXPECT_NEAR(world.x, 10, 1e-5);
    EXPECT_NEAR(world.y, 2, 1e-5);
    // Goes through the inverse of the parent's transform: world (0, 0) needs local (0, 5) here.
    child.GetTransform().SetWorldPosition({0, 0, 0});
    EXPECT_NEAR(child.GetTransform().WorldPosition().x, 0, 1e-5);
    EXPECT_NEAR(child.GetTransform().WorldPosition().y, 0, 1e-5);
}

}  // namespace
