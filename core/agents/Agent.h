#pragma once

#include <vector>

#include "core/MonoBase.h"
#include "engine/Object.h"
#include "engine/routine/Routine.h"

namespace agents {

class Task;

// Keeps its object busy: whenever it has nothing to do it starts the first valid task among the Task
// components of its own object.
class Agent : public MonoBase {
public:
    // Collected when the agent wakes, in the order the object holds them.
    std::vector<engine::Ref<Task>> tasks;
    engine::Ref<Task> currentTask;

    // Starts the first valid task; false, with a warning, when none is.
    bool NextTask();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine Think();

    // Warned once until a task is valid again, not every frame.
    bool warnedIdle_ = false;
};

}  // namespace agents
