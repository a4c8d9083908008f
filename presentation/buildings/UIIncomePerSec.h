#pragma once

#include "core/MonoBase.h"
#include "engine/Signal.h"

// The island's income per second on the main screen ("1.5K/s"), written into the text on the same object
// once a second while it is shown.
class UIIncomePerSec : public MonoBase {
public:
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription everySecond_;
    engine::Subscription notationChanged_;
};
