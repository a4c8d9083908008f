#pragma once

#include "engine/Component.h"

// Marks a part of a building's model that jumps when the building is collected.
class BuildingTweenTarget : public engine::Component {};
