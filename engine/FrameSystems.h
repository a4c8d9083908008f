#pragma once

// The engine's own per-frame systems, ticked by Engine::Step in this order after the component updates.
namespace engine::systems {

void TickRoutines();
void ResetRoutines();
void TickTweens();
void ResetTweens();

}  // namespace engine::systems
