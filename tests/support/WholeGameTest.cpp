/*
 * Starts the gameplay scene on the shipped content and drives it with frames and finger events.
 * StartGame runs in the constructor: it registers the scene and installs the economy before
 * loading, then steps until the intro reports its end. Each gesture puts in one finger event at a
 * time and steps a frame after it, so a press and its release fall in different frames.
 */
#include "tests/support/WholeGameTest.h"

#include <memory>
#include <string>

#include "core/Events.h"
#include "core/config/ContentLoader.h"
#include "core/config/ContentTypes.h"
#include "core/rewards/PlayerProgress.h"
#include "economy/PlayerEconomy.h"
#include "economy/modifiers/EconomyInputs.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "presentation/scenes/GameplayScene.h"
#include "tutorial/TutorialComponent.h"

WholeGameTest::WholeGameTest() {
    StartGame();
}

int WholeGameTest::StartGame() {
    RegisterContentTypes();
    ContentLoadResult content = ContentLoader::LoadFolder(ContentLoader::DefaultFolder());
    EXPECT_EQ(content.error, "");
    // The shared pointer makes the lambda copyable although the content can only be moved.
    // Building the scene takes the content out, so each StartGame registers a freshly loaded one.
    auto shared = std::make_shared<std::unique_ptr<MasterConfig>>(std::move(content.master));
    engine::SceneManager::Register(std::string(GameplayScene::kName), [shared](engine::Scene& scene) {
        GameplayScene::Build(scene, std::move(*shared));
    });
    InstallPlayerEconomy();
    bool introOver = false;
    // Subscribed before the scene loads, so the end of the intro cannot be missed.
    auto intro = Events::OnLevelAnimationComplete.Add([&introOver] { introOver = true; });
    engine::SceneManager::Load(GameplayScene::kName);
    // The island's intro plays first; the interface comes in when it ends.
    int frames = 0;
    // At most 600 frames, ten seconds of game time, so an intro that never ends fails the test
    // instead of hanging it.
    for (; frames < 60 * 10 && !introOver; ++frames) Step();
    EXPECT_TRUE(introOver) << "the island's intro never ended";
    // Whole seconds plus one: 90 frames give 2.
    return frames / 60 + 1;
}

WholeGameTest::~WholeGameTest() {
    EconomyInputs::Install(nullptr);
    PlayerProgress::Install(nullptr);
}

void WholeGameTest::CompleteTutorial() {
    TutorialComponent* tutorial = TutorialComponent::Instance();
    ASSERT_NE(tutorial, nullptr);
    tutorial->CompleteAll();
    Step();
}

void WholeGameTest::Tap(engine::Vec2 screen) {
    engine::Input::FingerDown(1, screen);
    Step();
    engine::Input::FingerUp(1, screen);
    Step();
}

void WholeGameTest::Swipe(engine::Vec2 from, engine::Vec2 to, int moves) {
    engine::Input::FingerDown(1, from);
    Step();
    for (int move = 1; move <= moves; ++move) {
        // With 8 moves from 0 to 80 the finger passes 10, 20 and so on up to 80, so the last move
        // already lands on the point where it is lifted.
        engine::Input::FingerMove(1, from + (to - from) * (static_cast<float>(move) / moves));
        Step();
    }
    engine::Input::FingerUp(1, to);
    Step();
}
