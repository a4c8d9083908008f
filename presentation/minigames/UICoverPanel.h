#pragma once

#include <functional>

#include "core/MonoBase.h"
#include "engine/Object.h"

namespace engine {
class SceneObject;
}

// The two halves that slide shut over the screen while a mini-game scene is loaded or left, and slide open
// again once the change is done behind them.
class UICoverPanel : public MonoBase {
public:
    engine::Ref<engine::SceneObject> left;
    engine::Ref<engine::SceneObject> right;
    engine::Ref<engine::SceneObject> content;

    // Closes the cover in duration seconds, calls onIn, opens it in as long again, then calls onOut.
    void Play(float duration, std::function<void()> onIn, std::function<void()> onOut);

private:
    void Open(float duration);
    // How far a half slides to leave the screen, in canvas units.
    float OffscreenDistance() const;

    std::function<void()> onIn_;
    std::function<void()> onOut_;
};
