#include "app/Program.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "app/CommandLine.h"
#include "app/MonkeyMode.h"
#include "app/ScenarioScript.h"
#include "app/ScreenshotMode.h"
#include "app/SimulateCommand.h"
#include "core/config/ContentLoader.h"
#include "economy/PlayerEconomy.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/sdl/SdlBackend.h"
#include "presentation/PresentationContentTypes.h"
#include "presentation/loading/LoadingPanel.h"
#include "presentation/scenes/GameplayScene.h"
#include "tools/debug/DeveloperTools.h"

namespace {

// Asked for on the command line or by PELLORAN_DEV=1; a scenario's dev steps use the panel's actions.
bool DeveloperToolsAskedFor(const CommandLine& options) {
    const char* dev = std::getenv("PELLORAN_DEV");
    const char* scenario = std::getenv("PELLORAN_SCENARIO");
    return options.developerTools || (dev && std::string_view(dev) == "1") || (scenario && *scenario);
}

// A player's start goes through the loading screen; a headless run, the monkey and a scenario begin on the
// island at once, unless the scenario's script asks for the loading screen.
bool StartsAtLoadingScreen(const CommandLine& options) {
    if (options.headless || ReadMonkeyRequest(std::getenv).request) return false;
    const char* scenario = std::getenv("PELLORAN_SCENARIO");
    if (!scenario || !*scenario) return true;
    return LoadScenario(scenario).startsAtLoadingScreen;
}

}  // namespace

int RunProgram(const std::vector<std::string>& arguments) {
    if (!arguments.empty() && arguments.front() == "simulate")
        return RunSimulateCommand({arguments.begin() + 1, arguments.end()});
    const CommandLineResult parsed = ParseCommandLine(arguments);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "pelloran: %s (try 'pelloran --help')\n", parsed.error.c_str());
        return 2;
    }
    const CommandLine& options = parsed.options;
    if (options.showHelp) {
        std::fputs(CommandLineHelp().c_str(), stdout);
        return 0;
    }
    if (options.showVersion) {
        std::printf("pelloran %s\n", engine::Application::Version().c_str());
        return 0;
    }

    InstallGameContentTypes();
    ContentLoadResult content = ContentLoader::LoadFolder(ContentLoader::DefaultFolder());
    if (!content.error.empty()) {
        std::fprintf(stderr, "pelloran: the game's content can't be loaded: %s\n", content.error.c_str());
        return 1;
    }

    std::unique_ptr<engine::Backend> backend;
    if (options.headless) {
        backend = std::make_unique<engine::HeadlessBackend>();
    } else {
        std::string error;
        backend = engine::sdl::CreateWindowBackend({}, error);
        if (!backend) {
            std::fprintf(stderr, "pelloran: can't open the game window: %s (try --headless)\n",
                         error.c_str());
            return 1;
        }
    }
    // On the heap: in the browser, Run hands the loop to the page and main's stack is not kept.
    const auto engine = std::make_unique<engine::Engine>(std::move(backend));
    engine::Application::EnableDeveloperTools(DeveloperToolsAskedFor(options));
    InstallPlayerEconomy();
    InstallDeveloperTools();
    GameplayScene::Register(std::move(content.master));
    if (StartsAtLoadingScreen(options)) {
        LoadingPanel::Register();
        engine::SceneManager::Load(LoadingPanel::kSceneName);
    } else {
        engine::SceneManager::Load(GameplayScene::kName);
    }
    InstallScreenshotMode();
    InstallMonkeyMode();
    engine->Run(options.frameLimit);
    return 0;
}
