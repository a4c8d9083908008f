#pragma once

#include <functional>

#include "core/MonoBase.h"
#include "engine/Object.h"

namespace agents {

class Movement;

// One thing an agent can do, as a component beside the agent: the agent runs the first task that is valid,
// and the task says when it is done through onCompleted.
class Task : public MonoBase {
public:
    std::function<void()> onCompleted;

    virtual bool IsValid() const = 0;
    // Remembers the action for the end and begins.
    void Run(std::function<void()> completed);

protected:
    virtual void OnStart() = 0;
    // The Movement on the same object, looked up on first use; nullptr when it has none.
    Movement* GetMovement();
    // Ends the task: its completion runs once.
    void Complete();

private:
    engine::Ref<Movement> movement_;
    bool movementLookedUp_ = false;
};

}  // namespace agents
