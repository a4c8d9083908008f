#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "engine/Scene.h"
#include "engine/sdl/PageVisibility.h"
#include "tests/sdl/WindowTestSupport.h"

using namespace window_events;

namespace {

// Counts the pause and resume calls the engine hands to components.
class PauseRecorder : public engine::Component {
public:
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
    std::vector<bool> calls;
};

// What reaches the game while a browser page goes away or comes back: the page's own calls, and the
// events SDL's browser back end queues from the same page events (blur, focus, visibility).
struct PageCall {};
using PageStep = std::variant<PageCall, SDL_Event>;

struct PageCase {
    const char* name;
    std::vector<PageStep> away;
    std::vector<PageStep> back;

    friend void PrintTo(const PageCase& c, std::ostream* out) { *out << c.name; }
};

class PageVisibilityTest : public WindowBackendTest, public ::testing::WithParamInterface<PageCase> {};

}  // namespace

// The browser runs no frame for a hidden page: the pause (and the save it makes) happens within the page's
// call, and no frame is stepped here until the page is back.
TEST_P(PageVisibilityTest, AHiddenPagePausesAtOnceAndResumesOnceWhenShown) {
    const PageCase& c = GetParam();
    auto& recorder = engine::SceneManager::CreateObject("Recorder").AddComponent<PauseRecorder>();
    engine->Step();

    for (const PageStep& step : c.away) {
        if (std::holds_alternative<PageCall>(step)) {
            engine::sdl::PageHidden(*engine);
        } else {
            Push(std::get<SDL_Event>(step));
        }
    }
    EXPECT_EQ(recorder.calls, (std::vector<bool>{true}));

    for (const PageStep& step : c.back) {
        if (std::holds_alternative<PageCall>(step)) {
            engine::sdl::PageShown();
        } else {
            Push(std::get<SDL_Event>(step));
        }
    }
    engine->Step();
    engine->Step();
    EXPECT_EQ(recorder.calls, (std::vector<bool>{true, false}));
}

INSTANTIATE_TEST_SUITE_P(
    Browser, PageVisibilityTest,
    ::testing::Values(
        PageCase{"PageOnly", {PageCall{}}, {PageCall{}}},
        PageCase{"BackEndFirst",
                 {WindowEvent(SDL_WINDOWEVENT_HIDDEN), PageCall{}},
                 {WindowEvent(SDL_WINDOWEVENT_SHOWN), PageCall{}}},
        PageCase{"PageFirst",
                 {PageCall{}, WindowEvent(SDL_WINDOWEVENT_HIDDEN)},
                 {PageCall{}, WindowEvent(SDL_WINDOWEVENT_SHOWN)}},
        PageCase{"BlurredThenHidden",
                 {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), PageCall{}, WindowEvent(SDL_WINDOWEVENT_HIDDEN)},
                 {PageCall{}, WindowEvent(SDL_WINDOWEVENT_SHOWN), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)}},
        // A phone hides the page, then freezes it, then may leave it: each is a call of the page.
        PageCase{"HiddenFrozenLeft", {PageCall{}, PageCall{}, PageCall{}}, {PageCall{}, PageCall{}}}),
    [](const auto& param) { return std::string(param.param.name); });
