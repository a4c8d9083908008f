/*
 * Steps frames until a quit request or the limit, then shuts down; a limit of 0 steps none.
 */
#include "engine/Engine.h"

namespace engine {

void Engine::Run(std::optional<int64_t> frameLimit) {
    int64_t frames = 0;
    while (!quitRequested_ && (!frameLimit || frames < *frameLimit)) {
        Step();
        ++frames;
    }
    Shutdown();
}

}  // namespace engine
