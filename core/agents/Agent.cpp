/*
 * Think checks every frame whether currentTask is empty and then starts the first valid task, so
 * earlier components take precedence. The task's completion empties currentTask again.
 */
#include "core/agents/Agent.h"

#include "core/Log.h"
#include "core/agents/Task.h"

namespace agents {

void Agent::Awake() {
    tasks.clear();
    for (const auto& component : Owner().Components()) {
        if (auto* task = dynamic_cast<Task*>(component.get())) tasks.emplace_back(task);
    }
}

void Agent::OnEnable() {
    engine::StartRoutine(*this, Think());
}

bool Agent::NextTask() {
    for (const engine::Ref<Task>& listed : tasks) {
        Task* task = listed.Get();
        if (!task || !task->IsValid()) continue;
        warnedIdle_ = false;
        // Set before Run, because a task may complete inside it and the completion clears only the
        // current task. A late completion leaves a newer task alone.
        currentTask = task;
        task->Run([agent = engine::Ref<Agent>(this), task = engine::Ref<Task>(task)] {
            if (agent && agent->currentTask.Get() == task.Get()) agent->currentTask = nullptr;
        });
        return true;
    }
    if (!warnedIdle_) Log::Wrn("No valid task in objective " + Owner().Name());
    warnedIdle_ = true;
    return false;
}

engine::Routine Agent::Think() {
    while (true) {
        if (!currentTask) NextTask();
        co_await engine::NextFrame{};
    }
}

}  // namespace agents
