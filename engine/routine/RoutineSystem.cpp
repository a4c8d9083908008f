#include "engine/FrameSystems.h"

namespace engine::systems {
void TickRoutines() {}
void ResetRoutines() {}
}  // namespace engine::systems
