#pragma once

#include "engine/Component.h"

// Marks one visual stage of a building's model; the building shows exactly one stage at a time.
class BuildingElement : public engine::Component {};
