/*
 * Tests two ways things enter a running scene: objects spawned from prefabs by PoolManager, and
 * finger input that InputManager turns into tap and swipe events. Both need the engine's frames to
 * advance, so the tests call Step wherever input or a destruction has to be processed. The input
 * tests record what arrives on the event bus and compare it with the gesture they played.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/Events.h"
#include "core/InputManager.h"
#include "core/PoolManager.h"
#include "engine/Scene.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "tests/support/HeadlessEngine.h"

namespace {

class Crate : public MonoBase {};

// Notes in Awake whether the crate added after it on the same object is already there.
class CrateSpotter : public MonoBase {
public:
    bool sawCrateOnAwake = false;

protected:
    void Awake() override { sawCrateOnAwake = GetComponent<Crate>() != nullptr; }
};

// The order is deliberate: CrateSpotter is added before Crate. If components woke as soon as they
// were added, the spotter would find no crate.
const engine::Prefab kCrate("Crate", [](engine::SceneObject& object) {
    object.AddComponent<CrateSpotter>();
    object.AddComponent<Crate>();
    object.CreateChild("Lid");
});

class PoolManagerTest : public HeadlessEngineTest {
protected:
    // Initialised after the base fixture is constructed, so the component is created with the
    // engine already running.
    PoolManager& pool = engine::SceneManager::CreateObject("Pool").AddComponent<PoolManager>();
};

TEST_F(PoolManagerTest, SpawnBuildsTheWholeTemplateBeforeItWakes) {
    engine::SceneObject& crate = pool.Spawn(kCrate);

    EXPECT_EQ(crate.Name(), "Crate");
    EXPECT_TRUE(crate.ActiveSelf());
    ASSERT_NE(crate.GetComponent<CrateSpotter>(), nullptr);
    EXPECT_TRUE(crate.GetComponent<CrateSpotter>()->sawCrateOnAwake);
    EXPECT_NE(crate.FindChild("Lid"), nullptr);
}

// Despite the pool in its name, the manager must hand out two distinct objects while both are in
// use.
TEST_F(PoolManagerTest, EverySpawnIsANewObjectAtItsPosition) {
    engine::SceneObject& first = pool.Spawn(kCrate, {1, 2, 3});
    engine::SceneObject& second = pool.Spawn(kCrate, {-4, 0, 8});

    EXPECT_NE(&first, &second);
    EXPECT_EQ(first.GetTransform().WorldPosition(), (engine::Vec3{1, 2, 3}));
    EXPECT_EQ(second.GetTransform().WorldPosition(), (engine::Vec3{-4, 0, 8}));
}

TEST_F(PoolManagerTest, SpawnUnderAParentReturnsTheRequestedComponent) {
    engine::SceneObject& shelf = engine::SceneManager::CreateObject("Shelf");

    Crate* crate = pool.Spawn<Crate>(kCrate, shelf.GetTransform());

    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->GameObject().Parent(), &shelf);
}

// The prefab has no build function, so the spawned object lacks the requested component. The
// caller gets null, and the object must not stay behind under the shelf.
TEST_F(PoolManagerTest, ATemplateWithoutTheComponentIsUndoneWithAnError) {
    engine::SceneObject& shelf = engine::SceneManager::CreateObject("Shelf");
    const engine::Prefab empty("Empty", nullptr);

    InputManager* missing = pool.Spawn<InputManager>(empty, shelf.GetTransform());
    // The removal is checked after a frame, when a deferred destruction has been carried out.
    Step();

    EXPECT_EQ(missing, nullptr);
    EXPECT_TRUE(shelf.Children().empty());
    EXPECT_TRUE(logs.Contains(engine::log::Level::Error, "[PoolManager] Template 'Empty' has no"));
}

TEST_F(PoolManagerTest, DespawnDestroysAtTheEndOfTheFrame) {
    engine::SceneObject& crate = pool.Spawn(kCrate);
    // Turns false once the object is destroyed, so it can be tested afterwards, when using the
    // crate reference would be invalid.
    engine::Ref<engine::SceneObject> watched(&crate);

    pool.Despawn(&crate);
    // A null pointer must be accepted without effect.
    pool.Despawn(nullptr);
    // Read before Step, because the answer changes when the frame ends.
    const bool aliveUntilFrameEnds = static_cast<bool>(watched);
    Step();

    EXPECT_TRUE(aliveUntilFrameEnds);
    EXPECT_FALSE(watched);
}

// An input manager in the scene with recorders on the bus.
class InputManagerTest : public HeadlessEngineTest {
protected:
    // The members declared below are already initialised when this body runs, so the lambdas can
    // safely capture this and fill the vectors.
    InputManagerTest() {
        tokens.push_back(
            Events::OnInputTap.Add([this](const engine::FingerGesture& f) { taps.push_back(f); }));
        tokens.push_back(
            Events::OnSwipe.Add([this](const engine::FingerGesture& f) { swipes.push_back(f); }));
    }

    // A frame passes after the press and another after the release, so the two are handled as
    // separate steps at the same position.
    void Tap(engine::Vec2 at) {
        engine::Input::FingerDown(0, at);
        Step();
        engine::Input::FingerUp(0, at);
        Step();
    }

    // Each position is computed from the start. From {100, 100} with a step of {40, 0} and 6
    // moves, x goes from 140 to 340 and the finger is lifted at 340, where the last move ended.
    void Swipe(engine::Vec2 from, engine::Vec2 step, int moves) {
        engine::Input::FingerDown(0, from);
        Step();
        for (int i = 1; i <= moves; ++i) {
            engine::Input::FingerMove(
                0, {from.x + step.x * static_cast<float>(i), from.y + step.y * static_cast<float>(i)});
            Step();
        }
        engine::Input::FingerUp(
            0, {from.x + step.x * static_cast<float>(moves), from.y + step.y * static_cast<float>(moves)});
        Step();
    }

    InputManager& input = engine::SceneManager::CreateObject("Input").AddComponent<InputManager>();
    std::vector<engine::FingerGesture> taps;
    std::vector<engine::FingerGesture> swipes;
    // Holds the subscriptions for the length of the test. Members are destroyed in reverse order,
    // so these go before the vectors their lambdas write to.
    std::vector<engine::Subscription> tokens;
};

TEST_F(InputManagerTest, AWorldTapReachesTheBusWithItsPosition) {
    Tap({300, 400});

    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0].screenPosition, (engine::Vec2{300, 400}));
    EXPECT_TRUE(swipes.empty());
}

// Six moves must give a single event that carries the point where the finger went down, and the
// release must not count as a tap.
TEST_F(InputManagerTest, ASwipeIsAnnouncedOnceWhenItStarts) {
    Swipe({100, 100}, {40, 0}, 6);

    ASSERT_EQ(swipes.size(), 1u);
    EXPECT_TRUE(swipes[0].swiping);
    EXPECT_EQ(swipes[0].startScreenPosition, (engine::Vec2{100, 100}));
    EXPECT_TRUE(taps.empty());
}

// Plays the same gestures that give events in the tests above, so the empty lists come from the
// disabled component.
TEST_F(InputManagerTest, ADisabledInputManagerForwardsNothing) {
    input.SetEnabled(false);

    Tap({300, 400});
    Swipe({100, 100}, {40, 0}, 6);

    EXPECT_TRUE(taps.empty());
    EXPECT_TRUE(swipes.empty());
}

}  // namespace
