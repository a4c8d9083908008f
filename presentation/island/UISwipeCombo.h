#pragma once

#include "economy/combo/SwipeCombo.h"
#include "engine/Object.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

// The swipe combo on the main screen: the panel grows in when a combo starts, its label ("x1.05") shows the
// multiplier and punches at every collection, and the panel shrinks away when the combo is over. Without a
// display the rule runs alone and none of this is done.
class UISwipeCombo : public SwipeCombo {
public:
    engine::Ref<engine::Text> txtLabel;
    // The panel that grows in and out.
    engine::Ref<engine::SceneObject> parent;

protected:
    void Awake() override;
    void OnCollectedDuringCombo() override;
    void OnComboStarted() override;
    void OnValueApplied(float shown) override;
    void OnComboEnded() override;

private:
    // The value the label was last written for; the text is made again only when it changes.
    float labelValue_ = 0;
};
