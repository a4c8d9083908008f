#pragma once

#include <functional>

#include "core/ScreenCover.h"
#include "engine/Object.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

// The two halves that slide shut over the screen while a mini-game scene is loaded or left, and slide open
// again once the change is done behind them. It lives in the "CoverScene", on a canvas drawn over the island
// and every game scene.
class UICoverPanel : public ScreenCover {
public:
    engine::Ref<engine::SceneObject> left;
    engine::Ref<engine::SceneObject> right;
    engine::Ref<engine::SceneObject> content;

    // A cover, open, on a canvas of its own of the sorting order.
    static UICoverPanel& Build(engine::Scene& scene, int sortingOrder);

    void Play(float duration, std::function<void()> onIn, std::function<void()> onOut) override;
    // Shut over the screen: from the moment it starts closing until it has opened again.
    bool IsShut() const;

private:
    void Open(float duration);
    // How far a half slides to leave the screen, in canvas units.
    float OffscreenDistance() const;

    std::function<void()> onIn_;
    std::function<void()> onOut_;
};
