/*
 * Sends mouse, touch and back-key input through a live window and checks what arrives. Pointer
 * positions go in as shares of the window and come back as finger positions in screen units, but
 * only after engine->Step() has run. The back-key test doesn't step the engine and reads SDL's
 * event queue itself. Once the engine is destroyed, the calls must report false.
 */
#include <algorithm>
#include <vector>

#include "engine/Screen.h"
#include "engine/input/Input.h"
#include "engine/sdl/InjectedInput.h"
#include "tests/sdl/WindowTestSupport.h"

using engine::Input;
using engine::Vec2;
using engine::sdl::InjectedInput;
using Phase = InjectedInput::Phase;

namespace {

std::vector<Vec2> FingerPositions() {
    std::vector<Vec2> positions;
    for (const engine::Finger& finger : Input::Fingers()) positions.push_back(finger.screenPosition);
    return positions;
}

// Scales the share to screen units first: on a screen of 800 by 600, {0.25, 0.5} means (200, 300).
// The tolerance of one unit leaves room for rounding to whole pixels.
void ExpectAt(Vec2 actual, Vec2 share) {
    const Vec2 screen = engine::Screen::Size();
    EXPECT_NEAR(actual.x, share.x * screen.x, 1.f);
    EXPECT_NEAR(actual.y, share.y * screen.y, 1.f);
}

using InjectedInputTest = WindowBackendTest;

// Injected input takes the road of the window's own: SDL's queue, the event pump, the engine's fingers.
TEST_F(InjectedInputTest, TheMouseAndTouchesArriveAsFingersWhereTheSharesOfTheWindowSay) {
    engine->Step();
    ASSERT_TRUE(InjectedInput::Mouse(Phase::Down, {0.25f, 0.5f}));
    engine->Step();
    ASSERT_EQ(Input::Fingers().size(), 1u);
    ExpectAt(FingerPositions()[0], {0.25f, 0.5f});

    InjectedInput::Mouse(Phase::Move, {0.75f, 0.125f});
    engine->Step();
    ASSERT_EQ(Input::Fingers().size(), 1u);
    ExpectAt(FingerPositions()[0], {0.75f, 0.125f});
    InjectedInput::Mouse(Phase::Up, {0.75f, 0.125f});
    engine->Step();
    EXPECT_TRUE(Input::Fingers().empty());

    ASSERT_TRUE(InjectedInput::Touch(Phase::Down, 1, {0.2f, 0.4f}));
    InjectedInput::Touch(Phase::Down, 2, {0.8f, 0.6f});
    engine->Step();
    InjectedInput::Touch(Phase::Move, 1, {0.3f, 0.45f});
    engine->Step();
    ASSERT_EQ(Input::Fingers().size(), 2u) << "a pinch's two fingers";
    std::vector<Vec2> touches = FingerPositions();
    // The test doesn't rely on the order of Input::Fingers(): sorting by x puts finger 1, at 0.3,
    // before finger 2, at 0.8.
    std::sort(touches.begin(), touches.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
    ExpectAt(touches[0], {0.3f, 0.45f});
    ExpectAt(touches[1], {0.8f, 0.6f});
    InjectedInput::Touch(Phase::Up, 1, {0.3f, 0.45f});
    InjectedInput::Touch(Phase::Up, 2, {0.8f, 0.6f});
    engine->Step();
    EXPECT_TRUE(Input::Fingers().empty());
}

TEST_F(InjectedInputTest, ABackActionIsTheKeyPressedAndReleased) {
    struct Case {
        InjectedInput::BackKey key;
        SDL_Scancode scancode;
        SDL_Keycode sym;
    };
    for (const Case& expected :
         {Case{InjectedInput::BackKey::Escape, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE},
          Case{InjectedInput::BackKey::PhoneBack, SDL_SCANCODE_AC_BACK, SDLK_AC_BACK}}) {
        // Empties the queue, so that events left from before this case can't be counted below.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        ASSERT_TRUE(InjectedInput::PressBack(expected.key));
        SDL_Event events[4];
        // There is room for four events though two are expected, so an extra key event shows up as
        // a count of 3 instead of staying unseen. SDL_GETEVENT also takes the events off the
        // queue.
        ASSERT_EQ(SDL_PeepEvents(events, 4, SDL_GETEVENT, SDL_KEYDOWN, SDL_KEYUP), 2);
        EXPECT_EQ(events[0].type, SDL_KEYDOWN);
        EXPECT_EQ(events[1].type, SDL_KEYUP);
        for (const SDL_Event& event : {events[0], events[1]}) {
            EXPECT_EQ(event.key.keysym.scancode, expected.scancode);
            EXPECT_EQ(event.key.keysym.sym, expected.sym);
            EXPECT_EQ(event.key.repeat, 0);
        }
    }
}

TEST_F(InjectedInputTest, SendsNothingOnceTheWindowIsGone) {
    // The calls are made on the type, not on an object, so they can still be reached after the
    // engine has gone.
    engine.reset();
    EXPECT_FALSE(InjectedInput::Mouse(Phase::Down, {0.5f, 0.5f}));
    EXPECT_FALSE(InjectedInput::Touch(Phase::Down, 1, {0.5f, 0.5f}));
    EXPECT_FALSE(InjectedInput::PressBack(InjectedInput::BackKey::Escape));
}

}  // namespace
