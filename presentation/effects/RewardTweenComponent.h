#pragma once

#include <functional>

#include "core/MonoBase.h"
#include "engine/Math.h"
#include "engine/Object.h"

class ItemConfig;
namespace engine {
class Image;
}

// One flying token of the reward effect: it pops up, then flies to the counter and goes.
class RewardTweenComponent : public MonoBase {
public:
    engine::Ref<engine::Image> icon;
    float scale = 1;

    // Pops up to the scale after index × 0.1 s and then calls onShown.
    void PlayShow(int index, float showScale, const ItemConfig& item,
                  std::function<void(RewardTweenComponent&)> onShown);
    // Shrinks to half while flying to the point of its parent (canvas units), calls onArrived, and goes.
    void PlayHide(engine::Vec2 target, std::function<void()> onArrived);
};
