/*
 * Checks that a tutorial broken off after three steps goes on at the fourth when the game starts
 * again. The test plays the steps with the finger helpers of its base class, replaces the engine
 * through Restart, and then compares the recorded steps, the menu buttons and the building under
 * the pointer. It ends by playing the fourth step, to see that recording still works after the
 * restart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/App.h"
#include "core/Player.h"
#include "core/SaveManager.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/ui/Text.h"
#include "tests/tutorial/TutorialPlayer.h"
#include "tutorial/TutorialComponent.h"
#include "tutorial/TutorialStep.h"

namespace {

constexpr uint64_t kFishingHut = 638400000000003001;

// Follows the path UI, MainScreen, Menu through the loaded scenes. A UI root without that path is
// passed over, and the first menu bar found settles the answer.
engine::SceneObject* MenuButton(std::string_view name) {
    for (engine::Scene* scene : engine::SceneManager::Loaded()) {
        for (const auto& root : scene->Roots()) {
            if (root->Name() != "UI") continue;
            if (engine::SceneObject* menu = root->FindChild("MainScreen")) {
                if (engine::SceneObject* bar = menu->FindChild("Menu")) return bar->FindChild(name);
            }
        }
    }
    return nullptr;
}

// A button that does not exist counts as not shown, just like one hidden by itself or by a parent.
bool Shown(std::string_view name) {
    const engine::SceneObject* button = MenuButton(name);
    return button && button->ActiveInHierarchy();
}

// A new player who quits in the middle of the tutorial and opens the game again.
class TutorialRestartTest : public TutorialPlayerTest {
protected:
    // Runs after a failed test too, so the progress saved here does not reach the next test.
    ~TutorialRestartTest() override { SaveManager::DeleteAll(); }

    void PlayStep(Type type, bool swipe) {
        ASSERT_TRUE(WaitForStep(type));
        ASSERT_TRUE(PlayUntilDone(swipe));
        // The task is finishing before the step is recorded, so the record gets up to 120 more
        // frames to appear.
        for (int frame = 0; frame < 120 && !Recorded(type); ++frame) Step();
        ASSERT_TRUE(Recorded(type));
    }

    void Restart() {
        engine->Shutdown();
        // The new engine is constructed before the assignment destroys the old one, which is why
        // the old one is shut down first.
        engine = std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessBackend>());
        StartGame();
    }
};

TEST_F(TutorialRestartTest, TheNextStartResumesAtTheFirstStepNotDoneWithWhatItHasUnlocked) {
    PlayStep(Type::BuildFirstBuilding, false);
    PlayStep(Type::CollectToUpgrade, true);
    PlayStep(Type::UpgradeHouse, false);
    StepSeconds(1);

    Restart();

    // Comparing the vectors checks order and count as well, so a step missing, repeated or out of
    // turn fails.
    EXPECT_EQ(App::Player->tutorial.completedTutorials,
              (std::vector<Type>{Type::BuildFirstBuilding, Type::CollectToUpgrade, Type::UpgradeHouse}));
    ASSERT_TRUE(WaitForStep(Type::CollectToBuildSecondBuilding));
    EXPECT_EQ(Tutorial().txtTaskDesc->text, "Collect coins for a coconut grove");
    EXPECT_TRUE(Shown("Upgrades")) << "the upgrade step is done: its button stays";
    EXPECT_FALSE(Shown("Ships")) << "the expedition step is still ahead";
    EXPECT_FALSE(Shown("Research"));
    const std::optional<engine::Vec2> pointer = WaitForPointer(5);
    ASSERT_TRUE(pointer.has_value());
    EXPECT_EQ(BuildingUnder(*pointer), kFishingHut);

    ASSERT_TRUE(PlayUntilDone(true));
    // The loop ends quietly if the record never comes; the count below then stays at 3 and fails.
    for (int frame = 0; frame < 120 && !Recorded(Type::CollectToBuildSecondBuilding); ++frame) Step();
    EXPECT_EQ(App::Player->tutorial.completedTutorials.size(), 4u) << "no step was recorded twice";
}

}  // namespace
