#pragma once

#include <vector>

class GameConfig;
class ParticleToTarget;
class UICurrencyWidget;
class UIMainMenuButton;
namespace engine {
class SceneObject;
}

// The parts of the main screen that other pieces of the game reach.
struct MainScreen {
    // Its children are the bars and the pieces beside them, which the map's overlays keep clear of.
    engine::SceneObject* hud = nullptr;
    UICurrencyWidget* coins = nullptr;
    UICurrencyWidget* gems = nullptr;
    ParticleToTarget* effects = nullptr;
    // The bottom menu, left to right.
    std::vector<UIMainMenuButton*> menu;
    // The gear at the end of the top bar.
    UIMainMenuButton* settings = nullptr;
    // The chest beside the income per second.
    UIMainMenuButton* offlineStorage = nullptr;
    // The upgrade mode's bar above the menu, which the map's overlays keep clear of like the bars.
    engine::SceneObject* upgradeModeBar = nullptr;
};

// Builds the main screen over the island under the interface root: the top bar with the coin and gem
// counters and the settings gear, the income per second with the offline storage beside it, the bottom menu,
// the notice box, and on top of everything the layer the reward tokens fly in; and the main screen's popups
// under the windows node, which stays between the bar and the tokens.
MainScreen BuildMainScreen(engine::SceneObject& interfaceRoot, engine::SceneObject& windows,
                           const GameConfig* game);
