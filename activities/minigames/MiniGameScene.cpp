/*
 * Swaps the island for a mini-game's scene and back, making each change in the callback that runs
 * behind the cover. Enter must come before Leave, because it stores the island camera that Leave
 * switches on again. The callbacks hold this, so the object must outlive them.
 */
#include "activities/minigames/MiniGameScene.h"

#include "core/App.h"
#include "core/ScreenCover.h"
#include "engine/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/world/Camera.h"

namespace {

// Without the cover's scene (a scene built on its own) the changes happen at once.
void PlayCover(std::function<void()> onIn, std::function<void()> onOut) {
    if (ScreenCover* cover = ScreenCover::Main()) {
        cover->Play(MiniGameScene::kCoverSeconds, std::move(onIn), std::move(onOut));
        return;
    }
    if (onIn) onIn();
    if (onOut) onOut();
}

}  // namespace

void MiniGameScene::Enter(std::function<void()> onLoaded, std::function<void()> onOut) {
    PlayCover(
        [this, onLoaded = std::move(onLoaded)] {
            engine::SceneManager::Load(sceneName, engine::LoadMode::Additive);
            islandCamera_ = engine::Camera::Main();
            ShowIsland(false);
            // Unscaled time keeps a slowed or stopped game clock from delaying the handover.
            engine::tween::DelayedCall(kHandOverSeconds, onLoaded).SetUnscaledTime();
        },
        std::move(onOut));
}

void MiniGameScene::Leave(std::function<void()> onIn, std::function<void()> onOut) {
    PlayCover(
        [this, onIn = std::move(onIn)] {
            // Runs before the unload so that the game can still reach its scene's objects.
            if (onIn) onIn();
            engine::SceneManager::Unload(sceneName);
            ShowIsland(true);
        },
        std::move(onOut));
}
void MiniGameScene::ShowIsland(bool shown) {
    if (engine::Camera* camera = islandCamera_.Get()) camera->SetEnabled(shown);
    if (!App::Windows) return;
    if (interfaceMode == Interface::SwitchOff) {
        App::Windows->EnableUI(shown);
    } else if (shown) {
        App::Windows->ShowUI();
    } else {
        App::Windows->HideUI();
    }
}
