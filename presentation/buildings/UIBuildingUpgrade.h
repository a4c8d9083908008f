#pragma once

#include <cstdint>
#include <string>

#include "engine/Object.h"
#include "engine/Signal.h"
#include "engine/routine/Routine.h"
#include "engine/ui/PointerHandler.h"
#include "presentation/buildings/BuildingOverlay.h"

class GeneratorConfig;
namespace engine {
class Image;
class Text;
}  // namespace engine

// The upgrade panel over a built building in the upgrade mode: its name, level, the progress to the next
// level threshold, the income per second and the upgrade price. Pressing and holding it upgrades once at
// once and then ten times a second while the player can pay; crossing a threshold pays the building's
// upgrade reward with a big punch and a camera shake.
class UIBuildingUpgrade : public BuildingOverlay, public engine::PointerHandler {
public:
    engine::Ref<GeneratorConfig> config;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> subLevelText;
    engine::Ref<engine::Text> incomeText;
    engine::Ref<engine::Text> priceText;
    // The progress bar's fill, scaled along x.
    engine::Ref<engine::SceneObject> sliderFill;

    static constexpr double kRepeatSeconds = 0.1;
    static constexpr int kMostUpgradesPerPress = 100;

    void Init(GeneratorConfig& generatorConfig, BuildingComponent& owner);
    // Fills the texts and the bar from the building's record.
    void Set();
    // The finger went down on the panel or came up.
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    bool CanAfford() const;
    // How many thresholds the building had reached when the panel last looked.
    int KnownSubLevel() const { return subLevel_; }

    // The overlay manager's template: a hidden panel under the parent, for the building Init names.
    static UIBuildingUpgrade* Create(engine::SceneObject& parent);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGeneratorChanged(uint64_t id);
    void RefreshBackground();
    engine::Routine HoldRoutine();

    int subLevel_ = 0;
    bool held_ = false;
    engine::RoutineHandle holding_;
    engine::Subscription generatorChanged_;
    engine::Subscription itemChanged_;
};
