#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/Signal.h"
#include "presentation/windows/UIWindow.h"

class MButton;
namespace engine {
class SceneObject;
class Text;
}  // namespace engine

// The prestige window: the points gathered on this island against what it asks, the multiplier the next
// prestige adds, and the normal and super prestige buttons that start the island change.
class UIPrestigeComponent : public UIWindow {
public:
    engine::Ref<engine::Text> txtIntro;
    engine::Ref<engine::Text> txtProgress;
    engine::Ref<engine::Text> txtGain;
    engine::Ref<engine::Text> txtSuperGain;
    // Scaled along x to the progress.
    engine::Ref<engine::SceneObject> barFill;
    // Shown only when the next prestige really brings a ship.
    engine::Ref<engine::SceneObject> objShip;
    engine::Ref<MButton> btnPrestige;
    engine::Ref<MButton> btnSuperPrestige;
    // Closes the window, whether or not the island is ready to prestige.
    engine::Ref<MButton> btnClose;

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RequestPrestige(bool isSuperPrestige);

    engine::Subscription prestige_;
    engine::Subscription superPrestige_;
    engine::Subscription close_;
};

// The window's first lines: sailing on to the next island, or, on the last one, building it again.
extern const char* const kNextIslandIntro;
extern const char* const kLastIslandIntro;

// "+{0}%" for a multiplier gain, the percentage taken to the nearest whole number, halves to the even one.
std::string GainText(double percent);

// The window under the windows node, closed.
UIPrestigeComponent& BuildPrestigeWindow(engine::SceneObject& windows);
