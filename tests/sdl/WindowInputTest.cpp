/*
 * Pushes SDL events into the queue and checks what the engine makes of them after a step: fingers,
 * wheel movement, quit requests, and pauses and resumes. Events take effect only when the engine
 * steps, so the tests alternate between pushing and stepping. Pause tests attach a component that
 * records the calls it gets, which shows their number as well as their order. A last test passes
 * text through the clipboard.
 */
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/input/Input.h"
#include "tests/sdl/WindowTestSupport.h"

using engine::Input;
using engine::Vec2;
using namespace window_events;

namespace {

// Returns null when no finger has this id. The pointer leads into the engine's own list, so look
// the finger up again after each step.
const engine::Finger* FindFinger(int id) {
    const auto& fingers = Input::Fingers();
    const auto found =
        std::find_if(fingers.begin(), fingers.end(), [id](const auto& f) { return f.id == id; });
    return found == fingers.end() ? nullptr : &*found;
}

// Counts the pause and resume calls the engine hands to components.
class PauseRecorder : public engine::Component {
public:
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
    std::vector<bool> calls;
};

}  // namespace

TEST_F(WindowBackendTest, OpensAPortraitWindowAndReportsItsPixelsAsTheScreen) {
    engine->Step();

    const Vec2 size = engine::Screen::Size();
    // A real window replaces the virtual size, and its width is close to 0.5625 of its height.
    EXPECT_NE(size, engine::Screen::kVirtualSize);
    EXPECT_NEAR(size.x / size.y, 9.f / 16.f, 0.01f);
    EXPECT_TRUE(engine->GetBackend().HasDisplay());
}

// The offscreen driver has no high-DPI scaling, so window points and pixels are the same here.
TEST_F(WindowBackendTest, LeftMouseButtonIsFingerZeroFromPressToRelease) {
    // One step per event shows the finger at each stage: pressed, moved and gone.
    Push(MouseButton(SDL_MOUSEBUTTONDOWN, 120, 340));
    engine->Step();
    const engine::Finger* pressed = FindFinger(0);
    ASSERT_NE(pressed, nullptr);
    EXPECT_EQ(pressed->screenPosition, (Vec2{120, 340}));
    EXPECT_EQ(Input::Fingers().size(), 1u);

    Push(MouseMotion(150, 300));
    engine->Step();
    ASSERT_NE(FindFinger(0), nullptr);
    EXPECT_EQ(FindFinger(0)->screenPosition, (Vec2{150, 300}));

    Push(MouseButton(SDL_MOUSEBUTTONUP, 150, 300));
    engine->Step();
    EXPECT_TRUE(Input::Fingers().empty());
}

// Moving without a button, the right button, and a left press that SDL made up from a touch.
// Counting that last one would give a single touch two fingers.
TEST_F(WindowBackendTest, OtherButtonsHoverAndTouchCopiesOfTheMouseMakeNoFinger) {
    Push(MouseMotion(50, 50));
    Push(MouseButton(SDL_MOUSEBUTTONDOWN, 60, 60, SDL_BUTTON_RIGHT));
    Push(MouseButton(SDL_MOUSEBUTTONDOWN, 70, 70, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    engine->Step();

    EXPECT_TRUE(Input::Fingers().empty());
}

TEST_F(WindowBackendTest, TouchesGetTheirOwnFingersAtTheirPixelPositions) {
    const Vec2 screen = engine::Screen::Size();
    // Touch positions are fractions of the window: on a screen of 400 by 800, 0.25 and 0.5 mean
    // pixel 100, 400. The fingers get ids 1 and 2 whatever SDL's own ids are, as 0 belongs to the
    // mouse.
    Push(Touch(SDL_FINGERDOWN, 501, 0.25f, 0.5f));
    Push(Touch(SDL_FINGERDOWN, 502, 0.75f, 0.125f));
    engine->Step();

    ASSERT_EQ(Input::Fingers().size(), 2u);
    ASSERT_NE(FindFinger(1), nullptr);
    ASSERT_NE(FindFinger(2), nullptr);
    EXPECT_EQ(FindFinger(1)->screenPosition, (Vec2{screen.x * 0.25f, screen.y * 0.5f}));
    EXPECT_EQ(FindFinger(2)->screenPosition, (Vec2{screen.x * 0.75f, screen.y * 0.125f}));

    // A lifted touch frees its id for the next one; the other keeps its own.
    Push(Touch(SDL_FINGERUP, 501, 0.25f, 0.5f));
    Push(Touch(SDL_FINGERMOTION, 502, 0.5f, 0.5f));
    engine->Step();
    // The new touch takes the freed id 1, although SDL calls it 503.
    Push(Touch(SDL_FINGERDOWN, 503, 0.1f, 0.1f));
    engine->Step();

    ASSERT_EQ(Input::Fingers().size(), 2u);
    ASSERT_NE(FindFinger(1), nullptr);
    EXPECT_EQ(FindFinger(1)->screenPosition, (Vec2{screen.x * 0.1f, screen.y * 0.1f}));
    ASSERT_NE(FindFinger(2), nullptr);
    EXPECT_EQ(FindFinger(2)->screenPosition, (Vec2{screen.x * 0.5f, screen.y * 0.5f}));
}

TEST_F(WindowBackendTest, WheelStepsFollowTheWheelsDirectionSetting) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // Only the precise value is set and the whole-step field stays 0, so the result has to come
    // from the precise one.
    wheel.wheel.preciseY = 2;
    wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    Push(wheel);
    engine->Step();
    EXPECT_FLOAT_EQ(Input::WheelDelta(), 2);

    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    Push(wheel);
    engine->Step();
    // The delta covers one step only: adding up both events would give 0.
    EXPECT_FLOAT_EQ(Input::WheelDelta(), -2);
}

struct QuitCase {
    const char* name;
    SDL_Event event;
    friend void PrintTo(const QuitCase& c, std::ostream* out) { *out << c.name; }
};

// The parameter comes in through WithParamInterface because the backend fixture is already a test
// class.
class WindowQuitTest : public WindowBackendTest, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(WindowQuitTest, RequestsQuit) {
    // Makes sure that the quit seen later comes from the event.
    ASSERT_FALSE(engine->QuitRequested());

    Push(GetParam().event);
    engine->Step();

    EXPECT_TRUE(engine->QuitRequested());
}

INSTANTIATE_TEST_SUITE_P(Events, WindowQuitTest,
                         ::testing::Values(QuitCase{"WindowClosed", WindowEvent(SDL_WINDOWEVENT_CLOSE)},
                                           QuitCase{"ApplicationQuit", SDL_Event{.type = SDL_QUIT}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(WindowBackendTest, FocusAndMinimisePauseAndResumeOnlyOnChanges) {
    auto& recorder = engine::SceneManager::CreateObject("Recorder").AddComponent<PauseRecorder>();
    engine->Step();

    // Losing focus and being minimised in one frame is a single pause, and losing focus again in
    // the next frame adds nothing.
    Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    Push(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    engine->Step();
    Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    engine->Step();
    EXPECT_EQ(recorder.calls, (std::vector<bool>{true}));

    // Both events arrive before the step, so they count as one return.
    Push(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    engine->Step();
    EXPECT_EQ(recorder.calls, (std::vector<bool>{true, false}));
}

// One way of leaving the game and coming back, as a platform reports it: every event of a side may come, in
// any number, over two frames.
struct AwayCase {
    const char* name;
    std::vector<SDL_Event> away;
    std::vector<SDL_Event> back;

    friend void PrintTo(const AwayCase& c, std::ostream* out) { *out << c.name; }
};

SDL_Event AppEvent(SDL_EventType type) {
    return SDL_Event{.type = type};
}

class WindowAwayTest : public WindowBackendTest, public ::testing::WithParamInterface<AwayCase> {
protected:
    // The first event in one frame, the rest in the next.
    void Deliver(const std::vector<SDL_Event>& events) {
        // Splitting the events over two frames catches a backend that merges them only within one
        // frame. A list with a single event still gets a second, empty frame.
        for (std::size_t i = 0; i < events.size(); ++i) {
            Push(events[i]);
            if (i == 0) engine->Step();
        }
        engine->Step();
    }
};

TEST_P(WindowAwayTest, TheGameHearsOnePauseAndOneResume) {
    const AwayCase& c = GetParam();
    auto& recorder = engine::SceneManager::CreateObject("Recorder").AddComponent<PauseRecorder>();
    engine->Step();

    // A window that is shown and focused while the game runs resumes nothing.
    Deliver(c.back);
    EXPECT_TRUE(recorder.calls.empty());

    // Going away twice without returning must not pause again, and the same holds for the two
    // returns below.
    Deliver(c.away);
    Deliver(c.away);
    EXPECT_EQ(recorder.calls, (std::vector<bool>{true}));

    Deliver(c.back);
    Deliver(c.back);
    EXPECT_EQ(recorder.calls, (std::vector<bool>{true, false}));
}

// The browser case has no focus events, so hiding the window has to be enough to pause. The last
// case mixes application and window events, which must still add up to one pause and one resume.
INSTANTIATE_TEST_SUITE_P(
    Platforms, WindowAwayTest,
    ::testing::Values(AwayCase{"BrowserTabHiddenWithoutBlur",
                               {WindowEvent(SDL_WINDOWEVENT_HIDDEN)},
                               {WindowEvent(SDL_WINDOWEVENT_SHOWN)}},
                      AwayCase{"DesktopMinimised",
                               {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_HIDDEN),
                                WindowEvent(SDL_WINDOWEVENT_MINIMIZED)},
                               {WindowEvent(SDL_WINDOWEVENT_SHOWN), WindowEvent(SDL_WINDOWEVENT_RESTORED),
                                WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)}},
                      AwayCase{"PhoneAppToTheBackground",
                               {AppEvent(SDL_APP_WILLENTERBACKGROUND), AppEvent(SDL_APP_DIDENTERBACKGROUND)},
                               {AppEvent(SDL_APP_WILLENTERFOREGROUND), AppEvent(SDL_APP_DIDENTERFOREGROUND)}},
                      AwayCase{
                          "PhoneAppAndWindowTogether",
                          {AppEvent(SDL_APP_WILLENTERBACKGROUND), WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
                           WindowEvent(SDL_WINDOWEVENT_MINIMIZED), WindowEvent(SDL_WINDOWEVENT_HIDDEN),
                           AppEvent(SDL_APP_DIDENTERBACKGROUND)},
                          {AppEvent(SDL_APP_WILLENTERFOREGROUND), AppEvent(SDL_APP_DIDENTERFOREGROUND),
                           WindowEvent(SDL_WINDOWEVENT_SHOWN), WindowEvent(SDL_WINDOWEVENT_RESTORED),
                           WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(WindowBackendTest, ClipboardKeepsWhatTheGameCopied) {
    // Text is written and read back through the backend, so the test needs no knowledge of the
    // clipboard behind it.
    engine->GetBackend().SetClipboardText("PELLO-1234");

    EXPECT_EQ(engine->GetBackend().ClipboardText(), "PELLO-1234");
}
