#pragma once

#include <string>

#include "core/MonoBase.h"
#include "engine/Object.h"
#include "engine/Signal.h"
#include "engine/tween/Tween.h"

class MButton;
class Prestige;
namespace engine {
class SceneObject;
class Text;
}  // namespace engine

// The prestige progress on the main screen: the island and its level, the points against the requirement on
// a bar, and the button to the prestige window, which pulses once the island is ready to be left.
class UIPrestigeTracker : public MonoBase {
public:
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::Text> txtPoints;
    // Scaled along x to the progress.
    engine::Ref<engine::SceneObject> barFill;
    // Shown once the requirement is met.
    engine::Ref<engine::SceneObject> objReady;
    engine::Ref<MButton> btnPrestige;

    void Refresh();
    bool IsPulsing() const { return pulse_.IsActive(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void OnItemChanged(uint64_t id);
    void SetPulsing(bool pulsing);

    bool dirty_ = false;
    engine::Tween pulse_;
    engine::Subscription itemChanged_;
    engine::Subscription prestigeUpgraded_;
    engine::Subscription levelLoaded_;
    engine::Subscription open_;
};

// "{island} - Lvl {level}"; on the last island "{island} - Last island", and once it has been built again
// "{island} - Rebuilt x{n}".
std::string IslandLevelText(Prestige& prestige);

// The tracker under the top bar of the main screen.
UIPrestigeTracker& BuildPrestigeTracker(engine::SceneObject& hud);
