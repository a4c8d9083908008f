#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/Signal.h"
#include "presentation/buildings/BuildingOverlay.h"

class GeneratorConfig;
namespace engine {
class Image;
class Text;
}  // namespace engine

// The buy button under an unbuilt building: its price in coins; pressing it buys the building. It shows at a
// glance whether the player has the coins: a bright green button while they do, a pale one with the price in
// red while they do not, following every change of the coins.
class UIBuildingBuy : public BuildingOverlay {
public:
    engine::Ref<GeneratorConfig> config;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Text> priceText;

    void Init(BuildingComponent& owner, GeneratorConfig& generatorConfig);
    // The price as the button shows it, coin icon first.
    static std::string PriceLabel(double amount);
    bool CanAfford() const;
    // Whether the button shows the affordable look.
    bool LooksAffordable() const { return looksAffordable_; }

    // The overlay manager's template: a button under the parent, for the building Init names.
    static UIBuildingBuy* Create(engine::SceneObject& parent);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshLook();

    bool looksAffordable_ = true;
    engine::Subscription click_;
    engine::Subscription itemChanged_;
    engine::Subscription notationChanged_;
    engine::Subscription paletteChanged_;
};
