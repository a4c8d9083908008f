/*
 * Each frame covers a share of the remaining distance, so the speed falls as the target nears.
 */
#include "core/agents/Movement.h"

#include <utility>

#include "engine/Time.h"
#include "engine/Transform.h"

namespace agents {

void Movement::Move(engine::Vec3 to, std::function<void()> completed) {
    target = to;
    onComplete = std::move(completed);
    hasTarget = true;
}

void Movement::Update() {
    if (!hasTarget) return;
    engine::Transform& transform = Transform();
    const engine::Vec3 toTarget = target - transform.WorldPosition();
    // A frame of 0.1 s covers a fifth of the way left: 2 of 10 units.
    transform.SetWorldPosition(transform.WorldPosition() + toTarget * (2 * engine::Time::DeltaTime()));
    const float squared = toTarget.x * toTarget.x + toTarget.y * toTarget.y + toTarget.z * toTarget.z;
    if (squared < kArrivedSquared) {
        hasTarget = false;
        // Emptied before the call, so the callback can start the next Move without its new
        // completion being wiped.
        if (auto completed = std::exchange(onComplete, nullptr)) completed();
    }
}

}  // namespace agents
