/*
 * Turns three environment variables into a planned run of random input and attaches it to the
 * game. Reading is kept apart from installing: the reader only looks values up and returns a
 * request, an error or neither, so the program's start can also call it to choose the first scene.
 * Installing reads again, logs an error and gives up if the run can't be played, and otherwise
 * plans the whole run up front and hands it to a player object.
 */
#include "app/MonkeyMode.h"

#include <charconv>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "app/MonkeyPlayer.h"
#include "core/Log.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/sdl/FrameCapture.h"

namespace {

constexpr int kFramesPerSecond = 60;

// from_chars takes no leading space or plus sign and reports overflow, and the end check refuses
// leftovers: "12" gives 12, while "12s", " 12" and "" give nothing.
template <class T>
std::optional<T> WholeNumber(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

MonkeyRequestResult ReadMonkeyRequest(const std::function<const char*(const char* name)>& lookup) {
    MonkeyRequestResult result;
    const char* seed = lookup("PELLORAN_MONKEY_SEED");
    // Without a seed the other two variables are not even read, so a bad value there goes
    // unreported.
    if (!seed || !*seed) return result;
    MonkeyRequest request;
    if (const auto value = WholeNumber<uint64_t>(seed)) {
        request.seed = *value;
    } else {
        result.error = "PELLORAN_MONKEY_SEED needs a whole number from 0, not '" + std::string(seed) + "'";
        return result;
    }
    if (const char* seconds = lookup("PELLORAN_MONKEY_SECONDS"); seconds && *seconds) {
        const auto value = WholeNumber<int64_t>(seconds);
        // The upper limit keeps the later seconds * 60 inside int64_t: 153722867280912930 is the
        // largest value that passes.
        if (!value || *value <= 0 || *value > std::numeric_limits<int64_t>::max() / kFramesPerSecond) {
            result.error = "PELLORAN_MONKEY_SECONDS needs a whole number of seconds above 0, not '" +
                           std::string(seconds) + "'";
            return result;
        }
        request.seconds = *value;
    }
    if (const char* inputs = lookup("PELLORAN_MONKEY_INPUTS"); inputs && *inputs) {
        const auto value = WholeNumber<int64_t>(inputs);
        if (!value || *value <= 0) {
            result.error =
                "PELLORAN_MONKEY_INPUTS needs a whole number above 0, not '" + std::string(inputs) + "'";
            return result;
        }
        request.inputs = *value;
    }
    // Filled in only after every check has passed, so a result never carries both a request and an
    // error.
    result.request = request;
    return result;
}

void InstallMonkeyMode() {
    const MonkeyRequestResult read = ReadMonkeyRequest(std::getenv);
    if (!read.error.empty()) {
        Log::Err("[Monkey] " + read.error + "; the game plays without the monkey");
        return;
    }
    if (!read.request) return;
    const engine::Engine* running = engine::Engine::Current();
    if (!running || !running->GetBackend().HasDisplay()) {
        Log::Err("[Monkey] The monkey sends its input to the window, and this game has none");
        return;
    }
    const MonkeyRequest& request = *read.request;
    // The default 180 s becomes 10800 frames; without an input limit the frames alone end the
    // plan.
    const MonkeyBounds bounds{request.seconds * kFramesPerSecond,
                              request.inputs.value_or(std::numeric_limits<int64_t>::max())};
    auto& object = engine::SceneManager::CreateObject("Monkey");
    engine::SceneManager::DontDestroyOnLoad(object);
    auto& player = object.AddComponent<MonkeyPlayer>();
    player.seed = request.seed;
    player.plan = PlanMonkeyRun(request.seed, bounds);
    // Without a requested path takeShot stays empty, which the player tests before each shot.
    if (engine::sdl::FrameCapture::RequestedPath()) {
        player.takeShot = [](const std::string& name) {
            engine::sdl::FrameCapture::SaveCurrentFrameAs(name);
        };
    }
    engine::log::Info("[Monkey] Seed " + std::to_string(request.seed) + ": " +
                      std::to_string(player.plan.size()) + " inputs planned for " +
                      std::to_string(request.seconds) + " s");
}
