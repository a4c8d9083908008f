#pragma once

#include "engine/Object.h"
#include "engine/Signal.h"
#include "presentation/windows/UIWindow.h"

class MButton;
namespace engine {
class SceneObject;
}

// The upgrade mode the menu's Upgrades button toggles: while this bar is open every built building shows its
// upgrade panel instead of its claim bubble, and swiping over the map collects nothing. Done, a tap on the
// empty map or the button again leave the mode.
class UIUpgradeModeBar : public UIWindow {
public:
    engine::Ref<MButton> btnDone;
    // Cycles the levels a press on a panel buys: ×1, ×10, ×100, Max.
    engine::Ref<MButton> btnAmount;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowAmount();

    engine::Subscription done_;
    engine::Subscription amount_;
};

// The bar above the main menu (upgrade mode) and the window that shows the buildings' upgrade panels while
// the mode is on; both closed until the Upgrades button opens them.
UIUpgradeModeBar& BuildUpgradeModeBar(engine::SceneObject& windows, float menuHeight);
