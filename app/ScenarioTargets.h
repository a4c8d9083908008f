#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Math.h"

struct ScenarioTarget;
namespace engine {
class SceneObject;
}

// Where a scenario's target is on the screen now, in pixels: asked of the camera for a building, of the
// interface layout for an overlay or a named object, so that scripts follow the layout wherever it goes.
// Nothing when the target isn't shown, with what is missing in `missing`.
std::optional<engine::Vec2> ScenarioScreenPoint(const ScenarioTarget& target, std::string& missing);

// Screen pixels per unit of the 1080×1920 reference screen, across and down.
engine::Vec2 PixelsPerReferenceUnit();

// The first active interface object of that name; nullptr when none is shown.
engine::SceneObject* ShownInterfaceObject(std::string_view name);
