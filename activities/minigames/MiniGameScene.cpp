#include "activities/minigames/MiniGameScene.h"

#include "core/App.h"
#include "core/ScreenCover.h"
#include "engine/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/world/Camera.h"

namespace {

// Without a cover panel (a scene built without one) the changes happen at once.
void PlayCover(ScreenCover* cover, std::function<void()> onIn, std::function<void()> onOut) {
    if (cover) {
        cover->Play(MiniGameScene::kCoverSeconds, std::move(onIn), std::move(onOut));
        return;
    }
    if (onIn) onIn();
    if (onOut) onOut();
}

}  // namespace

void MiniGameScene::Enter(std::function<void()> onLoaded, std::function<void()> onOut) {
    PlayCover(
        cover.Get(),
        [this, onLoaded = std::move(onLoaded)] {
            engine::Scene* game = engine::SceneManager::Load(sceneName, engine::LoadMode::Additive);
            islandCamera_ = engine::Camera::Main();
            ShowIsland(false);
            // The game draws over the island's cover: its own cover opens on it in step.
            if (ScreenCover* gameCover = game && cover ? ScreenCover::Of(*game) : nullptr) {
                gameCover->Shut();
                gameCover->Open(kCoverSeconds, nullptr);
            }
            engine::tween::DelayedCall(kHandOverSeconds, onLoaded).SetUnscaledTime();
        },
        std::move(onOut));
}

void MiniGameScene::Leave(std::function<void()> onIn, std::function<void()> onOut) {
    auto change = [this, onIn = std::move(onIn)] {
        if (onIn) onIn();
        engine::SceneManager::Unload(sceneName);
        ShowIsland(true);
    };
    const engine::Scene* game = engine::SceneManager::Find(sceneName);
    ScreenCover* gameCover = game ? ScreenCover::Of(*game) : nullptr;
    if (!gameCover || !cover) {
        PlayCover(cover.Get(), std::move(change), std::move(onOut));
        return;
    }
    // The game's cover shuts over the game; the island's, shut at once under it, opens on the island.
    gameCover->Play(
        kCoverSeconds,
        [this, change = std::move(change), onOut = std::move(onOut)]() mutable {
            change();
            if (ScreenCover* island = cover.Get()) {
                island->Shut();
                island->Open(kCoverSeconds, std::move(onOut));
            } else if (onOut) {
                onOut();
            }
        },
        nullptr);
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
