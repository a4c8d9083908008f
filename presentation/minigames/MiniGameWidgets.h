#pragma once

#include <string>

#include "engine/Math.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

// Small builders for the mini-games' interface: boxes placed on an anchor of their parent, filled panels,
// labels and buttons with a caption. Units are those of the 1080×1920 reference screen, y up.
namespace minigame_widgets {

// A child whose centre sits at position from the anchor point (0..1 across the parent).
engine::SceneObject& Box(engine::SceneObject& parent, std::string name, engine::Vec2 anchor,
                         engine::Vec2 position, engine::Vec2 size);
// A child that covers its parent.
engine::SceneObject& Cover(engine::SceneObject& parent, std::string name);
engine::Image& Fill(engine::SceneObject& object, engine::Color color, float cornerRadius = 0);
// A centred label covering its parent.
engine::Text& Label(engine::SceneObject& parent, std::string text, float size, engine::Color color);
engine::Button& CaptionButton(engine::SceneObject& parent, std::string name, engine::Vec2 anchor,
                              engine::Vec2 position, engine::Vec2 size, engine::Color color,
                              std::string caption);

}  // namespace minigame_widgets
