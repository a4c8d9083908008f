#include "app/ScenarioFingers.h"

#include <algorithm>
#include <cstddef>

#include "engine/input/Input.h"

namespace {

// Where a finger stands `frame` frames into a path it takes `frames` frames over, at an even pace.
engine::Vec2 PointAlong(const FingerPath& path, int frame, int frames) {
    const int legs = static_cast<int>(path.size()) - 1;
    if (legs == 0 || frames == 0) return path.back();
    const float along = static_cast<float>(frame) * static_cast<float>(legs) / static_cast<float>(frames);
    const int leg = std::min(static_cast<int>(along), legs - 1);
    const engine::Vec2 from = path[leg];
    const engine::Vec2 to = path[leg + 1];
    return from + (to - from) * (along - static_cast<float>(leg));
}

}  // namespace

// The first finger is the mouse's: a scenario's single finger presses as the mouse does.
engine::Routine PlayFingers(std::vector<FingerPath> fingers, int frames) {
    for (std::size_t finger = 0; finger < fingers.size(); ++finger)
        engine::Input::FingerDown(static_cast<int>(finger), fingers[finger].front());
    co_await engine::NextFrame{};
    for (int frame = 1; frame <= frames; ++frame) {
        for (std::size_t finger = 0; finger < fingers.size(); ++finger)
            engine::Input::FingerMove(static_cast<int>(finger), PointAlong(fingers[finger], frame, frames));
        co_await engine::NextFrame{};
    }
    for (std::size_t finger = 0; finger < fingers.size(); ++finger)
        engine::Input::FingerUp(static_cast<int>(finger), fingers[finger].back());
    co_await engine::NextFrame{};
}
