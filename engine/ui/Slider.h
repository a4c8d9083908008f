#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Signal.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class RectTransform;

// A value from 0 at its left end to 1 at its right: a finger that goes down on it puts the value where it
// landed and drags it along while held. The fill covers the track up to the value and the handle stands on
// it. It takes fingers only while interactable, as a button does.
class Slider : public Component, public PointerHandler {
public:
    Ref<RectTransform> fill;
    Ref<RectTransform> handle;
    bool interactable = true;
    // Raised with the new value whenever a finger or SetValue changes it.
    Signal<float> onValueChanged;

    float Value() const { return value_; }
    void SetValue(float value);
    // Moves the slider without telling the listeners (to show a stored value).
    void SetValueWithoutNotify(float value);
    bool IsDragging() const { return finger_ >= 0; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    bool IsInteractable() const;
    void FollowTo(float screenX);
    void Place();

    float value_ = 0;
    int finger_ = -1;
};

}  // namespace engine
