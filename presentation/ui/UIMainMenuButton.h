#pragma once

#include "core/MonoBase.h"
#include "core/WindowID.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Signal.h"
#include "engine/tween/Ease.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
class Image;
}

// A button of the bottom menu: toggles its window, lights up while that window is the one open, and pops in
// with a little hop of its icon whenever the menu appears.
class UIMainMenuButton : public MonoBase, public engine::PointerHandler {
public:
    engine::Ref<engine::Image> imgBG;
    engine::Ref<engine::SceneObject> iconT;
    engine::Ref<engine::SceneObject> objHover;
    bool openWindow = true;
    WindowID windowID = WindowID::Upgrades;
    engine::Signal<> onClick;
    bool interactable = true;

    // The pop-in: eases and delays of the scale-up, the icon's hop up, its shake and its way back down.
    engine::Ease enScaleUp = engine::Ease::OutBack;
    engine::Ease enMovUp = engine::Ease::OutQuad;
    engine::Ease enShake = engine::Ease::OutQuad;
    engine::Ease enMoveDwon = engine::Ease::InQuad;
    float dMovUp = 0.15f;
    float dShake = 0.3f;
    float dMoveDwon = 0.5f;
    float dVib = 90;
    float dPow = 15;
    int dVib2 = 10;

    // Its window is the one open.
    bool Active() const { return active_; }
    void OnClick();

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerClick(const engine::PointerEvent& event) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetHighlight(bool active);
    void PlayPopIn();

    bool active_ = false;
    engine::Vec3 cachedIconPos_;
    float cachedScale_ = 1;
    engine::Subscription windowOpened_;
    engine::Subscription windowClosed_;
};
