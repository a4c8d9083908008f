/*
 * Saves the other object's own active flag on enable, hides it, and writes the flag back on
 * disable.
 */
#include "presentation/buildings/DisableOtherElement.h"

#include "engine/SceneObject.h"

void DisableOtherElement::OnEnable() {
    engine::SceneObject* other = objToDisable.Get();
    if (!other) return;
    wasActive = other->ActiveSelf();
    other->SetActive(false);
}

void DisableOtherElement::OnDisable() {
    if (engine::SceneObject* other = objToDisable.Get()) other->SetActive(wasActive);
}
