#pragma once

#include "engine/Component.h"

namespace engine {

// Fades and gates a whole branch of the interface: its opacity multiplies into every element below it,
// and while it is not interactable no control below it takes input.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // Product of the opacities of this object's groups and those above it.
    static float EffectiveAlpha(const SceneObject& object);
    // False if any group on or above the object is not interactable.
    static bool IsInteractable(const SceneObject& object);
};

}  // namespace engine
