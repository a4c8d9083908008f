#pragma once

#include "core/MonoBase.h"
#include "engine/Math.h"

namespace engine {
class SceneObject;
}

// The ground of the monster fight. While the fight's object is active a collider over the whole island, above
// the buildings and what lies on them, takes every tap on the map, so each one reaches the fight as a map
// tap; and the buildings' buy markers and claim bubbles let fingers through to it.
class MonsterFightArena : public MonoBase {
public:
    // Wider than the view can ever be, wherever the camera is panned.
    static constexpr engine::Vec2 kGroundSize{80, 80};
    // World height of the ground: above the buildings, below the camera.
    static constexpr float kGroundHeight = 5;

    // Adds the arena and its ground to the fight's object.
    static MonsterFightArena& Build(engine::SceneObject& fightObject);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void LetFingersThroughOverlays(bool through);
};
