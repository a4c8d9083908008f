#pragma once

#include "engine/Object.h"
#include "engine/Signal.h"
#include "presentation/windows/UIWindow.h"

class MButton;
namespace engine {
class SceneObject;
}

// Tells the player that something could not be paid and offers the way to the shop.
class UINoCurrencyPopup : public UIWindow {
public:
    engine::Ref<MButton> btnShop;
    engine::Ref<MButton> btnOk;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription shop_;
    engine::Subscription ok_;
};

// The popup under the windows node, closed.
UINoCurrencyPopup& BuildNoCurrencyPopup(engine::SceneObject& windows);
