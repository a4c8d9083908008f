/*
 * Hands the scene manager one builder for each startup scene and can load them by name, so
 * Register has to run first for LoadMissing to find anything.
 */
#include "presentation/scenes/StartupScenes.h"

#include <string>

#include "engine/Scene.h"
#include "presentation/loading/LoadingShield.h"
#include "presentation/minigames/UICoverPanel.h"

namespace startup_scenes {

void Register() {
    if (!engine::SceneManager::IsRegistered(kLoading)) {
        engine::SceneManager::Register(
            std::string(kLoading), [](engine::Scene& scene) { LoadingShield::Build(scene, kShieldOrder); });
    }
    if (!engine::SceneManager::IsRegistered(kCover)) {
        engine::SceneManager::Register(std::string(kCover),
                                       [](engine::Scene& scene) { UICoverPanel::Build(scene, kCoverOrder); });
    }
}

void LoadMissing() {
    for (const std::string_view name : {kLoading, kCover}) {
        // A scene that is already up is left alone, so calling this again does not build it twice.
        if (engine::SceneManager::IsRegistered(name) && !engine::SceneManager::IsLoaded(name))
            engine::SceneManager::Load(name);
    }
}

}  // namespace startup_scenes
