#pragma once

#include "core/MonoBase.h"
#include "engine/Object.h"

namespace engine {
class SceneObject;
}

// Hides another object while this one is shown, and gives it back the visibility it had before.
class DisableOtherElement : public MonoBase {
public:
    engine::Ref<engine::SceneObject> objToDisable;
    // Whether objToDisable was shown when this object appeared.
    bool wasActive = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
