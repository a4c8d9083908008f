/*
 * Run stores the completion before OnStart, so a task may complete at once.
 */
#include "core/agents/Task.h"

#include <utility>

#include "core/agents/Movement.h"

namespace agents {

void Task::Run(std::function<void()> completed) {
    onCompleted = std::move(completed);
    OnStart();
}

Movement* Task::GetMovement() {
    if (!movementLookedUp_ || !movement_) {
        movementLookedUp_ = true;
        movement_ = Owner().GetComponent<Movement>();
    }
    return movement_.Get();
}

void Task::Complete() {
    // Emptied first, so the completion may run this task again.
    if (auto completed = std::exchange(onCompleted, nullptr)) completed();
}

}  // namespace agents
