#pragma once

#include <memory>
#include <vector>

#include "core/MonoBase.h"
#include "engine/Object.h"
#include "engine/routine/Routine.h"

namespace engine {
class NavGrid;
}

// One place of the island that villagers walk to.
class PathPoint : public MonoBase {
public:
    // Its place among its siblings.
    int Index() const { return Owner().SiblingIndex(); }
};

// The places villagers walk between on one island, and the ground they walk on. Shortly after the island
// first shows it hands both to the villagers' manager, which then brings the island's population.
class PathComponent : public MonoBase {
public:
    static constexpr double kHandOverDelaySeconds = 0.1;

    // Under this object, inactive ones included, in hierarchy order; collected when it wakes.
    std::vector<engine::Ref<PathPoint>> points;
    std::shared_ptr<const engine::NavGrid> ground;
    bool initialized = false;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine HandOver();
};
