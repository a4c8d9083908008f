#pragma once

#include <vector>

#include "core/MonoBase.h"
#include "engine/Object.h"
#include "engine/Signal.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

// An invisible pane over the island and its interface that takes every finger while the world is changing:
// from the start until the first island's intro has played, and from a prestige's start until the next
// island's intro has played. Nothing the player does then can collect, pan or open a window behind the
// clouds.
class LoadingShield : public MonoBase {
public:
    engine::Ref<engine::SceneObject> blocker;

    // The shield, up, on a canvas of its own of the sorting order.
    static LoadingShield& Build(engine::Scene& scene, int sortingOrder);
    bool IsUp() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Raise(bool up);

    std::vector<engine::Subscription> subscriptions_;
};
