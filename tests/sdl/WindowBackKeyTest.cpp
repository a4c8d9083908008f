/*
 * Feeds single key events to the window backend and counts how often the engine reports the back
 * action. Each case pushes one event, runs one engine step and compares the count, and also checks
 * that the key didn't ask the game to quit.
 */
#include <ostream>
#include <string>

#include "engine/input/Gestures.h"
#include "tests/sdl/WindowTestSupport.h"

namespace {

// The pressed or released state follows from the type, so the two can't disagree. A nonzero repeat
// marks a key that is being held down.
SDL_Event Key(Uint32 type, SDL_Scancode scancode, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = sym;
    return event;
}

struct BackKeyCase {
    const char* name;
    SDL_Event event;
    int backs;
    friend void PrintTo(const BackKeyCase& c, std::ostream* out) { *out << c.name; }
};

class WindowBackKeyTest : public WindowBackendTest, public ::testing::WithParamInterface<BackKeyCase> {};

TEST_P(WindowBackKeyTest, EscapeAndThePhonesBackKeyAreTheBackActionOncePerPress) {
    int backs = 0;
    // The subscription is kept in a variable so that it lasts through the step. It is declared
    // after the counter it changes, and so is destroyed first.
    const engine::Subscription back = engine::Gestures::OnBack([&backs] {
        ++backs;
        return true;
    });

    Push(GetParam().event);
    engine->Step();

    EXPECT_EQ(backs, GetParam().backs);
    EXPECT_FALSE(engine->QuitRequested());
}

// BackKeycodeOnly has no known scancode, so only its keycode can identify it.
INSTANTIATE_TEST_SUITE_P(
    Keys, WindowBackKeyTest,
    ::testing::Values(BackKeyCase{"Escape", Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), 1},
                      BackKeyCase{"AndroidBack", Key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK, SDLK_AC_BACK), 1},
                      BackKeyCase{"BackKeycodeOnly", Key(SDL_KEYDOWN, SDL_SCANCODE_UNKNOWN, SDLK_AC_BACK), 1},
                      BackKeyCase{"EscapeHeldRepeats", Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 1),
                                  0},
                      BackKeyCase{"EscapeReleased", Key(SDL_KEYUP, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), 0},
                      BackKeyCase{"OtherKey", Key(SDL_KEYDOWN, SDL_SCANCODE_A, SDLK_a), 0}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
