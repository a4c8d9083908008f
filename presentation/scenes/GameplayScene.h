#pragma once

#include <functional>
#include <memory>
#include <string_view>

class MasterConfig;

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

// The scene the game runs in: the application object with its services, the interface canvas that holds the
// windows, the scene hub and the island.
class GameplayScene {
public:
    static constexpr std::string_view kName = "Gameplay";

    // Registers the scene under its name; the content is handed to the configuration registry when it is
    // built.
    static void Register(std::unique_ptr<MasterConfig> content);
    static void Build(engine::Scene& scene, std::unique_ptr<MasterConfig> content);

    // Adds the developer tools to the scene and its interface while it is built; the developer tools
    // (tools/debug) install it at start-up and add themselves only when they were asked for.
    static inline std::function<void(engine::Scene& scene, engine::SceneObject& interface)> addDeveloperTools;
};
