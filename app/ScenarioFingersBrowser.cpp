#include <emscripten.h>

#include <string>

#include "app/ScenarioFingers.h"
#include "engine/Screen.h"

// web/scenario-pre.js hands the touch to the page's driver and returns its number.
// clang-format off
EM_JS(int, AskThePageToTouch, (const char* fingers, int frames), {
    return Module.scenarioTouch(JSON.parse(UTF8ToString(fingers)), frames);
});
EM_JS(int, ThePageHasTouched, (int touch), {
    return Module.scenarioTouchDone(touch);
});
// clang-format on

namespace {

// The paths as JSON arrays of [x, y] shares of the screen, which the driver turns into the page's pixels.
std::string PathsAsShares(const std::vector<FingerPath>& fingers) {
    std::string text = "[";
    for (const FingerPath& path : fingers) {
        if (text.size() > 1) text += ',';
        text += '[';
        for (std::size_t at = 0; at < path.size(); ++at) {
            if (at > 0) text += ',';
            text += '[' + std::to_string(path[at].x / engine::Screen::Width()) + ',' +
                    std::to_string(path[at].y / engine::Screen::Height()) + ']';
        }
        text += ']';
    }
    return text + ']';
}

}  // namespace

// The driver touches the screen through the browser; the routine waits until it has lifted the fingers,
// then gives the game a frame to read that.
engine::Routine PlayFingers(std::vector<FingerPath> fingers, int frames) {
    const int touch = AskThePageToTouch(PathsAsShares(fingers).c_str(), frames);
    co_await engine::WaitUntil{[touch] { return ThePageHasTouched(touch) != 0; }};
    co_await engine::NextFrame{};
}
