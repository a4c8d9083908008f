#pragma once

#include <string>

#include "engine/Math.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

// Small builders for the buildings' interface pieces, in canvas units.
namespace overlay_parts {

// A child placed by its centre relative to its parent's centre.
engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name, engine::Vec2 center,
                           engine::Vec2 size);
engine::Image& Picture(engine::SceneObject& parent, const std::string& name, const std::string& art,
                       engine::Vec2 center, engine::Vec2 size);
engine::Text& Label(engine::SceneObject& parent, const std::string& name, engine::Vec2 center,
                    engine::Vec2 size, float fontSize, engine::Color color);

}  // namespace overlay_parts
