#pragma once

#include <functional>

#include "core/ScreenCover.h"
#include "engine/Object.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

// The two halves that slide shut over the screen while a mini-game scene is loaded or left, and slide open
// again once the change is done behind them. A scene draws over the scenes loaded before it, so the island
// and each game scene have a cover of their own: the one of the scene on show plays.
class UICoverPanel : public ScreenCover {
public:
    engine::Ref<engine::SceneObject> left;
    engine::Ref<engine::SceneObject> right;
    engine::Ref<engine::SceneObject> content;

    // A cover on a canvas of its own, last in the scene so that it covers the rest of it; shut when asked.
    static UICoverPanel& Build(engine::Scene& scene, bool shut = false);
    // The cover of a loaded scene; nullptr when it has none.
    static UICoverPanel* Of(const engine::Scene& scene);

    void Play(float duration, std::function<void()> onIn, std::function<void()> onOut) override;
    void Shut() override;
    void Open(float duration, std::function<void()> onOut = nullptr) override;

private:
    // How far a half slides to leave the screen, in canvas units.
    float OffscreenDistance() const;

    std::function<void()> onIn_;
    std::function<void()> onOut_;
};
