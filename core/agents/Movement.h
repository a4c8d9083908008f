#pragma once

#include <functional>

#include "core/MonoBase.h"
#include "engine/Math.h"

namespace agents {

// Glides its object towards a target, fast when far and slowing on the way in, and says when it has
// arrived.
class Movement : public MonoBase {
public:
    // Closer than this (squared, in world units) counts as arrived.
    static constexpr float kArrivedSquared = 0.1f;

    engine::Vec3 target;
    bool hasTarget = false;
    std::function<void()> onComplete;

    void Move(engine::Vec3 target, std::function<void()> onComplete);

protected:
    void Update() override;
};

}  // namespace agents
