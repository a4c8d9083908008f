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

}  // namespace

bool ScriptedPan::Requested() {
    const char* value = std::getenv("PELLORAN_FRAME_PAN");
    return value && std::string_view(value) == "1";
}

void ScriptedPan::Step(Vec2 screenSize) {
    const float angle =
        2 * std::numbers::pi_v<float> * static_cast<float>(frame_ % kFramesPerCircle) / kFramesPerCircle;
    ++frame_;
    const Vec2 offset = Vec2{std::cos(angle) - 1, std::sin(angle)} * (kRadius * screenSize.x);
    const Vec2 spread{kSpread * screenSize.x, 0};
    if (!center_) {
        center_ = screenSize / 2;
        Input::FingerDown(kFirstFinger, *center_ - spread);
        Input::FingerDown(kFirstFinger + 1, *center_ + spread);
        return;
    }
    Input::FingerMove(kFirstFinger, *center_ - spread + offset);
    Input::FingerMove(kFirstFinger + 1, *center_ + spread + offset);
}

}  // namespace engine::sdl
