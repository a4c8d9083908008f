#include <emscripten.h>

#include "engine/Engine.h"

namespace engine {
namespace {

struct BrowserLoop {
    Engine* engine = nullptr;
    std::optional<int64_t> frameLimit;
    int64_t frames = 0;
};

}  // namespace

// The browser runs the frames: it calls the loop once per display refresh. Run hands the loop over and never
// returns to its caller, whose objects (the engine among them) so stay alive while the page plays.
void Engine::Run(std::optional<int64_t> frameLimit) {
    static BrowserLoop loop;
    loop = {this, frameLimit, 0};
    emscripten_set_main_loop_arg(
        [](void* data) {
            BrowserLoop& running = *static_cast<BrowserLoop*>(data);
            if (running.engine->quitRequested_ ||
                (running.frameLimit && running.frames >= *running.frameLimit)) {
                emscripten_cancel_main_loop();
                running.engine->Shutdown();
                return;
            }
            running.engine->Step();
            ++running.frames;
        },
        &loop, 0, true);
}

}  // namespace engine
