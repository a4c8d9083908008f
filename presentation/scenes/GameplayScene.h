#pragma once

#include <memory>
#include <string_view>

class MasterConfig;

namespace engine {
class Scene;
}

// The scene the game runs in: the application object with its services, the interface canvas that holds the
// windows, the scene hub and the island.
class GameplayScene {
public:
    static constexpr std::string_view kName = "Gameplay";

    // Registers the scene under its name; the content is handed to the configuration registry when it is
    // built.
    static void Register(std::unique_ptr<MasterConfig> content);
    static void Build(engine::Scene& scene, std::unique_ptr<MasterConfig> content);
};
