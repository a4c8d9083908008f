#pragma once

#include <functional>

#include "core/MonoBase.h"
#include "engine/Object.h"
#include "engine/ui/PointerHandler.h"

// Press feedback of an interface element: it grows while a finger holds it and wobbles when it is clicked.
// It animates `target` (its own object unless set), so an element can keep a hit area of its own that never
// shrinks away from a finger.
class TouchAnimation : public MonoBase, public engine::PointerHandler {
public:
    static constexpr float kPressedScale = 1.1f;
    static constexpr float kScaleSeconds = 0.2f;
    static constexpr float kPunch = 0.1f;
    static constexpr float kPunchSeconds = 0.4f;
    static constexpr int kPunchVibrato = 10;
    static constexpr float kPunchElasticity = 1;

    engine::Ref<engine::SceneObject> target;
    // Whether the fingers animate the element now; always when unset.
    std::function<bool()> isInteractable;

    // Each starts by stopping the target's running tweens.
    void PlayPress();
    void PlayRelease();
    void PlayClick();

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerClick(const engine::PointerEvent& event) override;

private:
    bool Listens() const { return !isInteractable || isInteractable(); }
    engine::Transform& Target() const;
};
