#include "engine/sdl/ScriptedPan.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string_view>

#include "engine/input/Input.h"

namespace engine::sdl {
namespace {

// Ids far above the mouse's and the touches', so the scripted fingers never meet a real one.
constexpr int kFirstFinger = 100;
constexpr int kFramesPerCircle = 120;
// The circle's radius and the fingers' distance from the middle, in shares of the window's width.
constexpr float kRadius = 0.08f;
constexpr float kSpread = 0.12f;
// Where the fingers go down, in shares of the window: on open ground below the island's buildings, whose
// bubbles on the interface would take the fingers before the camera could.
constexpr Vec2 kCenter{0.6f, 0.8f};

}  // namespace

bool ScriptedPan::Requested() {
    const char* value = std::getenv("PELLORAN_FRAME_PAN");
    return value && std::string_view(value) == "1";
}

void ScriptedPan::Step(Vec2 screenSize) {
    const int step = frame_++ % kFramesPerCircle;
    const Vec2 center{screenSize.x * kCenter.x, screenSize.y * kCenter.y};
    const Vec2 spread{kSpread * screenSize.x, 0};
    // The fingers come down afresh for every circle: fingers that came down while the loading or the intro
    // covered the map belong to the interface for as long as they are held.
    if (step == 0) {
        if (last_) {
            Input::FingerUp(kFirstFinger, last_->first);
            Input::FingerUp(kFirstFinger + 1, last_->second);
        }
        last_ = {center - spread, center + spread};
        Input::FingerDown(kFirstFinger, last_->first);
        Input::FingerDown(kFirstFinger + 1, last_->second);
        return;
    }
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(step) / kFramesPerCircle;
    const Vec2 offset = Vec2{std::cos(angle) - 1, std::sin(angle)} * (kRadius * screenSize.x);
    last_ = {center - spread + offset, center + spread + offset};
    Input::FingerMove(kFirstFinger, last_->first);
    Input::FingerMove(kFirstFinger + 1, last_->second);
}

}  // namespace engine::sdl
