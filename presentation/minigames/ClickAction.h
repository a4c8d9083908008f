#pragma once

#include <functional>

#include "core/MonoBase.h"
#include "engine/Signal.h"

// Binds a button on its object to an action, the way a scene wires a button to the operation it triggers.
class ClickAction : public MonoBase {
public:
    std::function<void()> action;

protected:
    void Awake() override;

private:
    engine::Subscription click_;
};

// Adds a button to the object (when it has none) that runs the action when clicked.
void OnClick(engine::SceneObject& object, std::function<void()> action);
