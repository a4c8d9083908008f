#pragma once

#include "core/MonoBase.h"
#include "engine/Object.h"
#include "engine/Signal.h"

class SwipeComboConfig;

// The swipe combo's rule: two collections in quick succession switch it on, every further one raises the
// multiplier, and without collections it decays back to 1 and switches off. While it runs its value is
// GM::SwipeMultiplier, which every collected amount is multiplied by. The main screen's UISwipeCombo shows
// it through the hooks below.
class SwipeCombo : public MonoBase {
public:
    engine::Ref<SwipeComboConfig> config;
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

    // The show of the combo; the rule itself shows nothing.
    virtual void OnCollectedDuringCombo() {}
    virtual void OnComboStarted() {}
    // Every frame while the combo runs, with the value the collections get.
    virtual void OnValueApplied(float) {}
    virtual void OnComboEnded() {}

private:
    const SwipeComboConfig& Tuning() const;

    engine::Subscription claimed_;
};
