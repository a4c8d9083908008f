#pragma once

#include <memory>

namespace engine::tween_detail {

class TweenCore;

// Adds a new tween to those ticked every frame.
void Register(std::shared_ptr<TweenCore> tween);
// The shakes' random source, in 0..1; reseeded with every engine so that runs repeat.
float RandomUnit();

}  // namespace engine::tween_detail
