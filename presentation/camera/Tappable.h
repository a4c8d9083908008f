#pragma once

// Something on the island that a tap picks up or fires (a mini reward, a villager with an idea, a chest):
// a component deriving from it on a collider's object, or on one of its parents, takes the tap before
// buildings and the map do.
class Tappable {
public:
    virtual ~Tappable() = default;
    virtual void Tap() = 0;
};
