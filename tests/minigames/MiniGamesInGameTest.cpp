/*
 * Plays the coconut slice once through the whole game: the heartbeat offers it, its floating
 * button opens the popup, the popup starts the scene, and the result card leads back to the
 * island. Input is taps at fixed screen points, with waits in between for the heartbeat and the
 * scene changes. The checks at the end make sure that nothing of the game is left behind: no
 * scene, no blocked input and no running game in the manager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/minigames/CocoSliceComponent.h"
#include "activities/minigames/CocoSliceGame.h"
#include "activities/minigames/FishingConfig.h"
#include "activities/minigames/MiniGamesManager.h"
#include "activities/minigames/MonsterFightConfig.h"
#include "core/App.h"
#include "core/Events.h"
#include "core/Player.h"
#include "core/config/ConfigManager.h"
#include "engine/Scene.h"
#include "engine/ui/RectTransform.h"
#include "presentation/minigames/UIMiniGameResult.h"
#include "presentation/windows/WindowManager.h"
#include "tests/support/WholeGameTest.h"

namespace {

// The coconut slice offered in the whole game, played with scripted fingers from its floating button through
// its popup to the island again.
class MiniGamesInGameTest : public WholeGameTest {
protected:
    // Screen points of the 1080×1920 headless screen.
    static constexpr engine::Vec2 kCocoSliceButton{988, 845};
    static constexpr engine::Vec2 kPopupPlay{540, 1110};
    static constexpr engine::Vec2 kCocoSliceQuit{950, 110};

    MiniGamesInGameTest() {
        // With the tutorial unfinished the manager offers no game at all.
        App::Player->tutorial.CompleteAll();
        // The other two games are switched off and the remaining one gets a chance of 100 percent,
        // so the first roll is certain to offer the coconut slice and no other button appears.
        App::Configs->Get<MonsterFightConfig>()->isEnabled = false;
        App::Configs->Get<FishingConfig>()->isEnabled = false;
        App::Configs->Get<CocoSliveConfig>()->spawnChance = 100;
        tokens.push_back(Events::OnMiniGameEnded.Add([this](uint64_t id) { ended.push_back(id); }));
    }

    std::vector<uint64_t> ended;
    std::vector<engine::Subscription> tokens;
};

TEST_F(MiniGamesInGameTest, TheOfferedCoconutSliceIsPlayedFromItsButtonAndLeadsBackToTheIsland) {
    ASSERT_FALSE(App::Windows->BlockInteraction());
    // Slightly more than a second, so at least one heartbeat falls into the wait.
    StepSeconds(1.1);
    ASSERT_TRUE(App::Windows->IsOpened(WindowID::MiniGameButtonCocoSlice));

    Tap(kCocoSliceButton);
    ASSERT_TRUE(App::Windows->IsOpened(WindowID::MiniGameCocoSlicePopup));
    Tap(kPopupPlay);
    EXPECT_FALSE(App::Windows->IsOpened(WindowID::MiniGameCocoSlicePopup));

    // Long enough for the scene to be loaded, yet short enough that the countdown still shows its
    // full length. A longer wait would break the timer check below.
    StepSeconds(1.3);
    auto* game = engine::SceneManager::FindObjectOfType<CocoSliceComponent>();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->IsPlaying());
    // The island handed over the authored length, not the scene's own ten seconds.
    EXPECT_EQ(game->TimerText(), std::to_string(App::Configs->Get<CocoSliveConfig>()->duration) + "s");
    EXPECT_FALSE(App::Windows->IsOpened(WindowID::MiniGameButtonCocoSlice));

    StepSeconds(1);
    Tap(kCocoSliceQuit);
    // The result card stays over the game until its button is pressed.
    StepSeconds(2.2);
    // The end event is held back for as long as the card is up, even after more than two seconds.
    EXPECT_TRUE(ended.empty());
    auto* card = engine::SceneManager::FindObjectOfType<UIMiniGameResultCard>();
    ASSERT_NE(card, nullptr);
    Tap(card->Owner().FindChild("Continue")->GetComponent<engine::RectTransform>()->ScreenRect().Center());
    // Leaves time for the way back to the island; the end event and the unloading are checked
    // after it.
    StepSeconds(2.2);

    const uint64_t coconutSlice = App::Configs->Get<CocoSliveConfig>()->id;
    // One entry means that the end was announced once, with the coconut slice's id.
    EXPECT_EQ(ended, std::vector<uint64_t>{coconutSlice});
    EXPECT_FALSE(engine::SceneManager::IsLoaded(CocoSliceGame::kSceneName));
    EXPECT_FALSE(App::Windows->BlockInteraction());
    EXPECT_FALSE(engine::SceneManager::FindObjectOfType<MiniGamesManager>()->IsPlaying());
}

}  // namespace
