/*
 * Holds the run's settings in one shared state and passes clipboard, display and quit requests to
 * the current engine. Without an engine the requests do nothing, and the queries return an empty
 * string or false. The engine's constructor calls Reset, so settings made before the engine exists
 * are lost and must be made after it.
 */
#include "engine/Application.h"

#include "engine/Engine.h"

namespace engine {
namespace {

struct ApplicationState {
    int targetFrameRate = 60;
    bool screenNeverSleeps = false;
    bool developerTools = false;
};

ApplicationState state;

}  // namespace

const std::string& Application::Version() {
    // Built on the first call and kept, so the returned reference doesn't dangle.
    static const std::string version = PELLORAN_VERSION;
    return version;
}

bool Application::IsDevelopmentBuild() {
#ifdef PELLORAN_DEVELOPMENT
    return true;
#else
    return false;
#endif
}

bool Application::DeveloperToolsEnabled() {
    // The build is checked on reading, so enabling the tools in another build is stored but has no
    // effect.
    return state.developerTools && IsDevelopmentBuild();
}

void Application::EnableDeveloperTools(bool enable) {
    state.developerTools = enable;
}

int Application::TargetFrameRate() {
    return state.targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    state.targetFrameRate = framesPerSecond;
}
bool Application::ScreenNeverSleeps() {
    return state.screenNeverSleeps;
}
void Application::SetScreenNeverSleeps(bool neverSleep) {
    state.screenNeverSleeps = neverSleep;
}

void Application::SetClipboardText(const std::string& text) {
    if (Engine* engine = Engine::Current()) engine->GetBackend().SetClipboardText(text);
}

std::string Application::ClipboardText() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetBackend().ClipboardText() : std::string();
}

bool Application::HasDisplay() {
    const Engine* engine = Engine::Current();
    return engine && engine->GetBackend().HasDisplay();
}

void Application::Quit() {
    if (Engine* engine = Engine::Current()) engine->RequestQuit();
}

void Application::Reset() {
    state = ApplicationState{};
}

}  // namespace engine
