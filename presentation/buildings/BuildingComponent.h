#pragma once

#include <cstdint>
#include <vector>

#include "core/MonoBase.h"
#include "engine/Object.h"
#include "engine/Signal.h"

class BuildingClaimAnimation;
class BuildingElement;
class Generator;
class GeneratorComponent;
class GeneratorConfig;
struct LevelThreshold;
class UIBuildingBuy;
class UIBuildingUpgrade;
class UIClaimGenerator;
enum class WindowID : int32_t;
namespace engine {
class SceneObject;
}

// One producing building of the island: joins its configuration to the player's record, shows the buy markers
// until it is bought and the model in its visual stage after, and owns the building's claim bubble, buy
// button and upgrade panel on the interface.
class BuildingComponent : public MonoBase {
public:
    // Set by the island scene.
    engine::Ref<GeneratorConfig> config;
    // Shown while not bought: the affordable marker and the one for later.
    engine::Ref<engine::SceneObject> buyActive;
    engine::Ref<engine::SceneObject> buyInactive;
    // The building's model, shown once bought; its BuildingElement children are the visual stages and its
    // BuildingTweenTarget children the parts that jump on a collect.
    engine::Ref<engine::SceneObject> view;

    // Found or made when the building becomes active.
    engine::Ref<UIClaimGenerator> uiClaim;
    engine::Ref<UIBuildingBuy> uiBuy;
    engine::Ref<UIBuildingUpgrade> uiUpgrade;
    std::vector<engine::Ref<BuildingClaimAnimation>> claimAnimations;
    std::vector<engine::Ref<BuildingElement>> elements;
    engine::Ref<GeneratorComponent> generatorComponent;
    Generator* generator = nullptr;
    bool isBuild = false;
    // Already bought when the building became active: it shows built at once, without the build animation.
    bool wasBuild = false;
    uint64_t currencyID = 0;

    // How long the model takes to grow in when it is bought now.
    static constexpr float kBuildSeconds = 0.2f;

    bool IsBuild() const { return isBuild; }
    GeneratorConfig* Config() const { return config.Get(); }

    void TryCollect();
    // Buys the building when it is not built and the player can pay.
    void TryBuy();
    // That many levels up at once (fewer at the top) when it is built and the player can pay for them.
    void TryUpgrade(int levels = 1);
    // Shows the building built once its record is bought; growing in when it was bought just now.
    void TryBuild();

    // The stage shown at a level: stage i from the level of threshold i − 1 (0 for the first) up to that of
    // threshold i, the last stage when no other fits.
    static int VisualStageFor(int level, int stages, const std::vector<LevelThreshold>& thresholds);
    int ShownStage() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CollectParts();
    void CreateWidgets();
    void OnCollected(double value);
    void UpdateVisualStages();
    void UpdateBuyMarkers();
    void UpdateWidgets();

    std::vector<engine::Subscription> subscriptions_;
};
