#pragma once

#include <string>

#include "core/MonoBase.h"
#include "engine/Object.h"
#include "engine/Signal.h"

class ItemConfig;
namespace engine {
class Text;
}

// A counter of the top bar: the amount of one currency, refreshed whenever it changes; it shakes when the
// amount goes down, so the player sees where the coins went.
class UICurrencyWidget : public MonoBase {
public:
    engine::Ref<ItemConfig> itemConfig;
    engine::Ref<engine::Text> textField;
    // "{0}" stands for the amount ("<sprite=0> {0}").
    std::string textFormat = "{0}";

    double LastAmount() const { return lastAmount_; }
    // Sets the text and plays the spending shake when the amount went down.
    void Show(double amount);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowHeld();
    void PlaySpendTween();

    double lastAmount_ = 0;
    engine::Subscription itemChanged_;
    engine::Subscription levelLoaded_;
    engine::Subscription notationChanged_;
};
