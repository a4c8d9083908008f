#pragma once

#include <cstdint>
#include <string>

#include "engine/Object.h"
#include "engine/Signal.h"
#include "engine/routine/Routine.h"
#include "engine/ui/PointerHandler.h"
#include "presentation/buildings/BuildingOverlay.h"

class GeneratorConfig;
class MButton;
class UpgradePanelFocus;
namespace engine {
class Image;
class Text;
}  // namespace engine

// The upgrade panel over a built building in the upgrade mode: its name, level, the progress to the next
// level threshold, the income per second and the price of the levels a press buys (one, ten, a hundred or
// as many as the coins pay for, as the player chose). Pressing and holding it buys them at once and then
// ten times a second while the player can pay; crossing a threshold pays the building's
// upgrade reward with a big punch and a camera shake. Only the focused building shows the whole panel, with
// arrows to the previous and the next building; the others show their level on a small tag, bright while
// the upgrade can be paid, and a tap on the tag focuses its building.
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
    engine::Ref<MButton> btnPrevious;
    engine::Ref<MButton> btnNext;
    // The two looks: the whole panel and the level tag.
    engine::Ref<engine::SceneObject> full;
    engine::Ref<engine::SceneObject> tag;
    engine::Ref<engine::Image> tagBadge;
    engine::Ref<engine::Text> tagLevelText;

    static constexpr double kRepeatSeconds = 0.1;
    static constexpr int kMostUpgradesPerPress = 100;

    void Init(GeneratorConfig& generatorConfig, BuildingComponent& owner);
    // Fills the texts and the bar from the building's record.
    void Set();
    // The finger went down on the panel or came up.
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    // The levels a press buys now, by the player's choice of amount (0 at the last level).
    int LevelsToBuy() const;
    bool CanAfford() const;
    // The whole panel, or the level tag.
    void ShowInFull(bool shown);
    bool InFull() const { return inFull_; }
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
    void StepFocus(int direction);
    static UpgradePanelFocus* Focus();

    int subLevel_ = 0;
    bool inFull_ = true;
    bool held_ = false;
    engine::RoutineHandle holding_;
    engine::Subscription generatorChanged_;
    engine::Subscription itemChanged_;
    engine::Subscription amountChanged_;
    engine::Subscription notationChanged_;
    engine::Subscription previous_;
    engine::Subscription next_;
};
