#pragma once

#include "core/MonoBase.h"
#include "engine/Object.h"
#include "engine/Signal.h"

class SwipeComboConfig;
namespace engine {
class SceneObject;
class Text;
}  // namespace engine

// The swipe combo on the main screen: two collections in quick succession switch it on, every further one
// raises the multiplier ("x1.05"), and without collections it decays back to 1 and hides. The multiplier
// reaches the collected amounts through GM::SwipeMultiplier.
class UISwipeCombo : public MonoBase {
public:
    engine::Ref<SwipeComboConfig> config;
    engine::Ref<engine::Text> txtLabel;
    // The panel that grows in and out.
    engine::Ref<engine::SceneObject> parent;
    bool active = false;
    float value = 1;
    // Game time of the last collection.
    double lastSwipeTime = -1e9;

    // One building was collected.
    void OnGeneratorClaimed();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    const SwipeComboConfig& Tuning() const;
    void Deactivate();

    engine::Subscription claimed_;
};
