/*
 * Checks how a Singleton finds, creates and loses its instance, and that GM's shared state starts
 * at its defaults. The singleton tests need the headless engine, because the instance is a
 * component on a scene object and goes away with it.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GM.h"
#include "core/Singleton.h"
#include "engine/Scene.h"
#include "engine/TypeName.h"
#include "tests/support/HeadlessEngine.h"

namespace {

// A type of its own, so the Singleton state used here is shared with no other class.
class Registry : public Singleton<Registry> {};

using SingletonTest = HeadlessEngineTest;

TEST_F(SingletonTest, TheFirstReadCreatesOneNamedObjectThatSurvivesSceneChanges) {
    // Must be read before the first call of Instance, which creates the object.
    const bool initializedBefore = Registry::IsInitialized();

    Registry* first = Registry::Instance();
    Registry* second = Registry::Instance();

    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_FALSE(initializedBefore);
    EXPECT_TRUE(Registry::IsInitialized());
    EXPECT_EQ(first->GameObject().Name(), engine::TypeName<Registry>() + " (Singleton)");
    EXPECT_EQ(first->GameObject().GetScene().Name(), engine::SceneManager::kPersistentSceneName);
    EXPECT_EQ(engine::SceneManager::FindObjectsOfType<Registry>(true).size(), 1u);
}

// The placed component is adopted and no second one is made, although its object is inactive.
TEST_F(SingletonTest, AnInstanceAlreadyInTheSceneIsTakenEvenWhenInactive) {
    engine::SceneObject& placed = engine::SceneManager::CreateObject("Placed registry");
    placed.SetActive(false);
    Registry& component = placed.AddComponent<Registry>();

    EXPECT_EQ(Registry::Instance(), &component);
    EXPECT_EQ(engine::SceneManager::FindObjectsOfType<Registry>(true).size(), 1u);
}

TEST_F(SingletonTest, AfterItsObjectIsDestroyedInstanceWarnsAndReturnsNothing) {
    Registry::Instance()->GameObject().Destroy();
    // Lets the destruction take effect. After it Instance must not quietly create a replacement.
    Step();

    EXPECT_EQ(Registry::Instance(), nullptr);
    EXPECT_TRUE(logs.Contains(
        engine::log::Level::Warning,
        "[Singleton] Instance '" + engine::TypeName<Registry>() + "' already destroyed. Returning null."));
}

// Compares addresses, so a registry returned by copy or rebuilt on each call would fail.
TEST(SceneHubTest, TheStaticsStartAtTheirDefaultsAndTheBuildingRegistryIsMadeOnce) {
    EXPECT_FLOAT_EQ(GM::SwipeMultiplier, 1);
    EXPECT_TRUE(GM::IsLoadingPanelSkipped);

    ObjectCollection<BuildingComponent>& first = GM::Buildings();
    ObjectCollection<BuildingComponent>& second = GM::Buildings();

    EXPECT_EQ(&first, &second);
    EXPECT_TRUE(first.list.empty());
}

}  // namespace
