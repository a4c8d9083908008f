/*
 * Moves an object along the corners that NavGrid::FindPath returns. SetDestination fills the list,
 * Update uses it up from the front, and an empty list means the agent stands still. Warp and
 * OnDisable drop both the way and the velocity.
 */
#include "engine/world/NavAgent.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/world/NavGrid.h"

namespace engine {

Vec2 NavAgent::Position() const {
    return GetTransform().WorldPosition().XY();
}

// Without ground, or with no walkable cell at all, the object goes to the exact position asked
// for.
void NavAgent::Warp(Vec2 position) {
    Vec2 placed = position;
    if (ground && !ground->IsWalkable(position))
        placed = ground->NearestWalkable(position).value_or(position);
    Transform& transform = GetTransform();
    const Vec3 current = transform.WorldPosition();
    transform.SetWorldPosition({placed.x, placed.y, current.z});
    corners_.clear();
    velocity_ = {};
}

bool NavAgent::SetDestination(Vec2 destination) {
    if (!ground) return false;
    // A destination off the walkable ground stands for the walkable point nearest to it.
    const Vec2 reachable = ground->IsWalkable(destination)
                               ? destination
                               : ground->NearestWalkable(destination).value_or(destination);
    std::optional<std::vector<Vec2>> way = ground->FindPath(Position(), reachable);
    if (!way) return false;
    corners_ = std::move(*way);
    // Kept only to be compared in IsPathStale, never dereferenced, as the agent doesn't own this
    // ground through it.
    pathGround_ = ground.get();
    return true;
}

bool NavAgent::IsOnNavMesh() const {
    return ground && ground->IsWalkable(Position());
}

bool NavAgent::IsPathStale() const {
    return HasPath() && pathGround_ != ground.get();
}

float NavAgent::RemainingDistance() const {
    float distance = 0;
    Vec2 at = Position();
    for (const Vec2 corner : corners_) {
        distance += (corner - at).Length();
        at = corner;
    }
    return distance;
}

void NavAgent::OnDisable() {
    corners_.clear();
    velocity_ = {};
}

void NavAgent::Update() {
    velocity_ = {};
    const float frame = Time::DeltaTime();
    if (corners_.empty() || frame <= 0) return;
    const Vec2 start = Position();
    Vec2 at = start;
    float budget = std::max(speed, 0.f) * frame;
    // Distance left over at a corner carries on to the next one: with a budget of 5 and corners 3
    // and then 4 units apart, the agent passes the first and ends halfway to the second.
    while (!corners_.empty() && budget > 0) {
        const Vec2 toCorner = corners_.front() - at;
        const float length = toCorner.Length();
        if (length <= budget) {
            at = corners_.front();
            budget -= length;
            corners_.erase(corners_.begin());
        } else {
            // Here length is greater than a positive budget, so the division is never by zero.
            at = at + toCorner * (budget / length);
            budget = 0;
        }
    }
    Transform& transform = GetTransform();
    transform.SetWorldPosition({at.x, at.y, transform.WorldPosition().z});
    // Measured straight from start to end, so a frame that turns a corner can give less than
    // speed.
    velocity_ = (at - start) / frame;
}

}  // namespace engine
