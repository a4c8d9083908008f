/*
 * Turns a scenario file named in the environment into a player object inside the running game, or
 * leaves the game alone if there is none.
 */
#include "app/ScreenshotMode.h"

#include <cstdlib>
#include <string>

#include "app/ScenarioPlayer.h"
#include "app/ScenarioScript.h"
#include "core/Log.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/sdl/FrameCapture.h"

void InstallScreenshotMode() {
    const char* file = std::getenv("PELLORAN_SCENARIO");
    if (!file || !*file) return;
    ScenarioScript script = LoadScenario(file);
    if (!script.error.empty()) {
        Log::Err("[Scenario] " + script.error + "; the game plays without it");
        return;
    }
    auto& object = engine::SceneManager::CreateObject("Scenario");
    // Kept across scene loads, since a scenario may carry on after the scene it began in is gone.
    engine::SceneManager::DontDestroyOnLoad(object);
    auto& player = object.AddComponent<ScenarioPlayer>();
    player.steps = std::move(script.steps);
    const engine::Engine* running = engine::Engine::Current();
    // Without an engine or a display there is no frame to save, so each shot is only logged and
    // the steps still run.
    if (running && running->GetBackend().HasDisplay()) {
        player.takeShot = [](const std::string& name) {
            engine::sdl::FrameCapture::SaveCurrentFrameAs(name);
        };
    } else {
        player.takeShot = [](const std::string& name) {
            Log::Msg("[Scenario] No window draws the game, so the shot " + name + " is not taken");
        };
    }
}
