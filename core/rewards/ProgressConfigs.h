#pragma once

#include "core/config/ScriptableConfig.h"

// The configurations that rewards and requirements point at, for features that are still to come. Each holds
// only its id and name so far; when its feature arrives it moves into that feature's folder and grows its
// fields there.

// A kind of ship sent on expeditions.
#include "activities/expeditions/ShipConfig.h"

// The buildings, researches and skills have their own configurations; they come last because they hold
// rewards and requirements, which point back at the configurations above.
#include "economy/generators/GeneratorConfig.h"
#include "economy/research/ResearchConfig.h"
#include "economy/skills/SkillConfig.h"
