#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/Signal.h"
#include "presentation/buildings/BuildingOverlay.h"

class GeneratorConfig;
namespace engine {
class Text;
}

// The buy button under an unbuilt building: its price in coins; pressing it buys the building.
class UIBuildingBuy : public BuildingOverlay {
public:
    engine::Ref<GeneratorConfig> config;
    engine::Ref<engine::Text> priceText;

    void Init(BuildingComponent& owner, GeneratorConfig& generatorConfig);
    // The price as the button shows it, coin icon first.
    static std::string PriceLabel(double amount);

    // The overlay manager's template: a button under the parent, for the building Init names.
    static UIBuildingBuy* Create(engine::SceneObject& parent);

private:
    engine::Subscription click_;
};
