/*
 * Builds the coconut and fishing scenes from code and registers the functions that build them
 * under the scene names their games use. Each builder makes a root with a canvas, adds the
 * component that runs the game, gives it its config and then wires the buttons to it. The fishing
 * controller is also handed the objects it works with, so a control added here must be assigned to
 * it as well. Clicks reach the game through a Ref that is tested first.
 */
#include "presentation/minigames/MiniGameScenes.h"

#include "activities/minigames/CocoSliceComponent.h"
#include "activities/minigames/CocoSliceGame.h"
#include "activities/minigames/FishingController.h"
#include "activities/minigames/FishingGame.h"
#include "core/App.h"
#include "core/config/ConfigManager.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "presentation/minigames/ClickAction.h"
#include "presentation/minigames/CocoSliceView.h"
#include "presentation/minigames/FishingView.h"
#include "presentation/minigames/MiniGamePalette.h"
#include "presentation/minigames/MiniGameWidgets.h"

namespace {

using namespace minigame_widgets;
namespace palette = minigame_palette;

// Gives null when there is no config manager, so what receives the result has to accept a missing
// config.
template <class Config>
Config* LoadedConfig() {
    return App::Configs ? App::Configs->Get<Config>() : nullptr;
}

// Throws from below the bottom edge, leaning towards the middle so the coconuts stay on screen.
std::vector<CocoSliceComponent::SpawnPoint> CoconutSpawnPoints() {
    std::vector<CocoSliceComponent::SpawnPoint> points;
    // 540 is the middle of the 1080-wide reference screen, so the lean is 0 there and grows with
    // the distance: x = 200 gives -340 / 540 * 14, about -8.8, and x = 880 gives about 8.8.
    for (const float x : {200.f, 380.f, 540.f, 700.f, 880.f})
        points.push_back({{x, -80}, (x - 540) / 540 * 14});
    return points;
}

}  // namespace

// The checks let this be called again, for instance when the gameplay scene is built a second
// time, without registering a name twice.
void RegisterMiniGameScenes() {
    if (!engine::SceneManager::IsRegistered(CocoSliceGame::kSceneName)) {
        engine::SceneManager::Register(CocoSliceGame::kSceneName, BuildCocoSliceScene);
    }
    if (!engine::SceneManager::IsRegistered(FishingGame::kSceneName)) {
        engine::SceneManager::Register(FishingGame::kSceneName, BuildFishingScene);
    }
}

void BuildCocoSliceScene(engine::Scene& scene) {
    engine::SceneObject& root = scene.CreateObject("CocoSlice");
    root.AddComponent<engine::Canvas>();
    engine::SceneObject& playfield =
        Box(root, "Playfield", {0.5f, 0.5f}, {0, 0}, engine::Canvas::kReferenceResolution);
    auto& game = playfield.AddComponent<CocoSliceComponent>();
    game.config = LoadedConfig<CocoSliveConfig>();
    game.spawnPoints = CoconutSpawnPoints();
    playfield.AddComponent<CocoSliceView>();
    // The click handler captures this Ref by value, because the local reference ends with the
    // builder.
    const engine::Ref<CocoSliceComponent> target(&game);
    OnClick(CaptionButton(root, "Quit", {1, 1}, {-130, -110}, {200, 110}, palette::kRed, "Quit").Owner(),
            [target] {
                if (target) target->OnClickEndGame();
            });
}

void BuildFishingScene(engine::Scene& scene) {
    engine::SceneObject& root = scene.CreateObject("Fishing");
    root.AddComponent<engine::Canvas>();
    auto& controller = root.AddComponent<FishingController>();
    controller.config = LoadedConfig<FishingConfig>();
    root.AddComponent<FishingSceneView>();
    const engine::Ref<FishingController> target(&controller);

    engine::SceneObject& sliders = Box(root, "Sliders", {0.5f, 0.5f}, {300, 120}, {240, 900});
    sliders.AddComponent<FishingSlidersView>();
    controller.sliders = &sliders;

    engine::SceneObject& cast =
        CaptionButton(root, "Cast", {0.5f, 0}, {0, 300}, {460, 150}, palette::kBlue, "Cast").Owner();
    OnClick(cast, [target] {
        if (target) target->TriggerThrow();
    });
    controller.btnCast = &cast;

    // Shares its anchor and position with the cast button, so the two overlap whenever both are
    // active; the controller holds both.
    engine::SceneObject& reel = Box(root, "Reel", {0.5f, 0}, {0, 300}, {520, 190});
    Fill(reel, palette::kGreen, 40);
    Label(reel, "Hold to reel", palette::kHeadingSize, palette::kWhite);
    reel.AddComponent<FishingBtnSpin>().controller = &controller;
    controller.btnSpin = &reel;

    engine::SceneObject& exit =
        CaptionButton(root, "Exit", {0, 1}, {130, -110}, {200, 110}, palette::kRed, "Exit").Owner();
    OnClick(exit, [target] {
        if (target) target->OnGameEnd();
    });
    controller.btnExit = &exit;

    // Added after the controls and covering them all, so it must not be a raycast target, or it
    // would take their touches.
    engine::SceneObject& hover = Cover(root, "Hover");
    engine::Image& tint = Fill(hover, {0, 0, 0, 0});
    tint.raycastTarget = false;
    controller.uiHover = &tint;
}
