#pragma once

#include "core/MonoBase.h"
#include "core/WindowID.h"
#include "engine/Signal.h"

// Sits on a button and opens its window when clicked, or closes it when it is already open; tells its
// listeners whenever that window opens or closes, even while the button itself is hidden.
class WindowOpenerComponent : public MonoBase {
public:
    WindowID windowID = WindowID::Upgrades;
    engine::Signal<> onWindowOpened;
    engine::Signal<> onWindowClosed;

    void OnClick();

protected:
    void Awake() override;

private:
    engine::Subscription buttonClick_;
    engine::Subscription windowOpen_;
    engine::Subscription windowClosed_;
};
