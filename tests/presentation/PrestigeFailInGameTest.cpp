#include <gtest/gtest.h>

#include "core/App.h"
#include "core/GM.h"
#include "core/Player.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "presentation/windows/WindowManager.h"
#include "presentation/world/UICloudCoveragePanel.h"
#include "presentation/world/WorldManager.h"
#include "tests/support/WholeGameTest.h"

namespace {

using PrestigeFailInGameTest = WholeGameTest;

// The clouds have closed over the island when the prestige turns out not to be possible (its points are not
// reached, or a super prestige's gems are gone): the player still ends up looking at the island, free to
// play.
TEST_F(PrestigeFailInGameTest, APrestigeThatFailsBehindTheCloudsEndsWithTheIslandInSight) {
    CompleteTutorial();
    WorldManager& world = *GM::Instance()->WorldManager();
    const int level = App::Player->PrestigeLevel();
    ASSERT_FALSE(App::Player->prestige.AreCriteriaMet());

    world.Prestige(false);
    StepSeconds(WorldManager::kInterfaceHideDelaySeconds + WorldManager::kCloudsCloseSeconds + 0.2);
    StepSeconds(WorldManager::kIntroSeconds + 1);

    EXPECT_EQ(App::Player->PrestigeLevel(), level);
    EXPECT_FALSE(world.levelAnimationPlying);
    EXPECT_EQ(world.loadedLevel, WorldManager::GetLevelSceneName(level));
    const UICloudCoveragePanel* clouds = engine::SceneManager::FindObjectOfType<UICloudCoveragePanel>(true);
    ASSERT_NE(clouds, nullptr);
    EXPECT_FALSE(clouds->container->ActiveSelf()) << "the clouds still cover the island";
    EXPECT_FALSE(App::Windows->BlockInteraction());
    EXPECT_FLOAT_EQ(dynamic_cast<WindowManager&>(*App::Windows).canvasGroup->alpha, 1)
        << "the interface is still faded out";
    EXPECT_TRUE(App::Windows->Open(WindowID::Settings)) << "the interface takes no window";
}

}  // namespace
