#pragma once

#include "engine/Component.h"
#include "engine/Signal.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

// A control that runs its click listeners when a finger goes down on it and is released over it. Its hit area
// is the graphics on and below its object (a full-screen blocker is a button with a full-screen image). It
// takes fingers only while interactable: its own flag and every fade group above it.
class Button : public Component, public PointerHandler {
public:
    bool interactable = true;
    Signal<> onClick;

    // Enabled, active, its flag set and no fade group above it switched off.
    bool IsInteractable() const;
    // A finger went down on it and has not been released yet.
    bool IsPressed() const { return pressedBy_ >= 0; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    int pressedBy_ = -1;
};

}  // namespace engine
