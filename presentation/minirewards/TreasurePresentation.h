#pragma once

#include "core/MonoBase.h"
#include "core/TreasurePresenter.h"

namespace engine {
class Scene;
}

// How the island shows its treasures: while it is active it is the installed presenter, dressing each spot's
// treasure with the picture of its kind, a tap area the size of that picture and its idle animation, and
// seeing each treasure off when it goes.
class TreasurePresentation : public MonoBase, public TreasurePresenter {
public:
    // Treasures stand in front of everything on the island, so that no tree or roof hides one.
    static constexpr float kInFrontOfIsland = 100;

    void Dress(engine::SceneObject& treasure, MiniRewardType type) override;
    void SeeOff(const engine::SceneObject& treasure, bool collected) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

TreasurePresentation& BuildTreasurePresentation(engine::Scene& scene);
