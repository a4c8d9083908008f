#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class NavGrid;

// Walks its object over a NavGrid's walkable ground: given a destination it finds the way at once and goes
// there corner by corner at its speed (world units per second of game time), keeping the object's height.
class NavAgent : public Component {
public:
    std::shared_ptr<const NavGrid> ground;
    float speed = 1;

    // Puts the object at the position, or at the walkable point nearest to it, without walking there; forgets
    // the way it had.
    void Warp(Vec2 position);
    // Finds the way to the destination (or to the walkable point nearest to it); false, keeping the old way,
    // when there is none.
    bool SetDestination(Vec2 destination);

    bool IsOnNavMesh() const;
    bool HasPath() const { return !corners_.empty(); }
    // The way was found over another ground than the agent walks on now.
    bool IsPathStale() const;
    // Standing: no way to walk, or at its end.
    bool IsStopped() const { return corners_.empty(); }
    // Along the way that is left; 0 without one.
    float RemainingDistance() const;
    // Where it heads this frame: the step of the last frame's walk, per second.
    Vec2 Velocity() const { return velocity_; }

protected:
    void OnDisable() override;
    void Update() override;

private:
    Vec2 Position() const;

    std::vector<Vec2> corners_;
    const NavGrid* pathGround_ = nullptr;
    Vec2 velocity_;
};

}  // namespace engine
