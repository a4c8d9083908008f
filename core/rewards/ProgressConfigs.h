#pragma once

#include "core/config/ScriptableConfig.h"

// The configurations that rewards and requirements point at, for features that are still to come. Each holds
// only its id and name so far; when its feature arrives it moves into that feature's folder and grows its
// fields there.

// A research bought with materials.
class ResearchConfig : public ScriptableConfig {};

// A skill unlocked with skill points.
class SkillConfig : public ScriptableConfig {};

// A kind of ship sent on expeditions.
#include "activities/expeditions/ShipConfig.h"

// The buildings have their own configuration; it comes last because it holds a reward, which points back at
// the configurations above.
#include "economy/generators/GeneratorConfig.h"
