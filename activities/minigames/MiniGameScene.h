#pragma once

#include <functional>
#include <string>

#include "engine/Object.h"

namespace engine {
class Camera;
}

// Takes the player from the island into a mini-game's own scene and back, behind the game's cover: the scene
// is loaded while the cover is shut, the island's camera and interface are put away, and everything comes
// back the same way when the game is left.
class MiniGameScene {
public:
    static constexpr float kCoverSeconds = 1;
    // Real seconds between loading the scene and handing it to the game, so that its objects have woken.
    static constexpr float kHandOverSeconds = 0.1f;

    // How the island's interface is put away: faded out (its windows kept as they are) or switched off.
    enum class Interface { Fade, SwitchOff };

    explicit MiniGameScene(std::string name, Interface mode = Interface::Fade)
        : sceneName(std::move(name)), interfaceMode(mode) {}

    std::string sceneName;
    Interface interfaceMode = Interface::Fade;

    // onLoaded runs once the scene's objects have woken; onOut when the cover has opened on the game.
    void Enter(std::function<void()> onLoaded, std::function<void()> onOut = nullptr);
    // onIn runs behind the shut cover, before the scene goes; onOut when the cover has opened on the island.
    void Leave(std::function<void()> onIn, std::function<void()> onOut);

private:
    void ShowIsland(bool shown);

    engine::Ref<engine::Camera> islandCamera_;
};
