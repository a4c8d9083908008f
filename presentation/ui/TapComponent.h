#pragma once

#include "core/MonoBase.h"
#include "engine/Signal.h"

// A world object the player can tap (a chest, a boat): the tap controller calls Tap on the object its ray
// hits.
class TapComponent : public MonoBase {
public:
    engine::Signal<> onTap;

    void Tap() { onTap.Raise(); }
};
