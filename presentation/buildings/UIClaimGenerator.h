#pragma once

#include <optional>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Signal.h"
#include "presentation/buildings/BuildingOverlay.h"

class GeneratorComponent;
class GeneratorConfig;
class ProgressRing;
namespace engine {
class Text;
class Transform;
}  // namespace engine

// The claim bubble over a built building: a ring filling with the production cycle, the coin icon and the
// amount waiting. Tapping it collects the building; a collect sends the amount flying to the coin counter.
class UIClaimGenerator : public BuildingOverlay {
public:
    engine::Ref<GeneratorConfig> config;
    engine::Ref<GeneratorComponent> generator;
    // Set when the bubble is made.
    engine::Ref<engine::SceneObject> icon;
    engine::Ref<engine::Text> amountText;

    // Cycles this short or shorter show a full ring: they would only flicker.
    static constexpr double kFullRingCycleSeconds = 0.25;

    void Init(GeneratorConfig& generatorConfig, GeneratorComponent& production, BuildingComponent& owner);
    // The bubble was tapped.
    void Claim();
    // The building's store was emptied into the inventory: the amount flies to the counter, and the overlay
    // manager bounces a coin and raises the amount from the icon.
    void OnCollected(double value);
    // The middle of the coin icon in the overlay layers' canvas units, from their lower-left corner.
    engine::Vec2 IconPosition() const;
    // Where the collected amount's token starts on the screen: just under the coin icon.
    std::optional<engine::Vec2> TokenStart() const;
    // The ring's fill, 0 … 1.
    float RingProgress() const { return ringProgress_; }
    bool IconShown() const;

    // The overlay manager's template: a hidden bubble under the parent, for the building Init names.
    static UIClaimGenerator* Create(engine::SceneObject& parent);

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::Ref<ProgressRing> ring_;
    engine::Subscription click_;
    float ringProgress_ = 0;
    double shownAmount_ = -1;
};
