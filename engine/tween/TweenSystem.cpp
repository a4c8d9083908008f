#include "engine/FrameSystems.h"

namespace engine::systems {
void TickTweens() {}
void ResetTweens() {}
}  // namespace engine::systems
