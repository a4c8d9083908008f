#pragma once

#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/render/Renderer.h"

namespace engine {
class Image;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine
class MButton;
enum class ButtonType;

// Small helpers that the screens are built with, so each screen reads as its layout.
namespace ui {

// Where an element sits in its parent: a point of the parent (0,0 lower-left, 1,1 upper-right), the offset
// from it in canvas units, its size and its own pivot.
struct Place {
    engine::Vec2 anchor{0.5f, 0.5f};
    engine::Vec2 offset;
    engine::Vec2 size{100, 100};
    engine::Vec2 pivot{0.5f, 0.5f};
};

// The size at the parent's centre, moved by the offset.
constexpr Place Centered(engine::Vec2 size, engine::Vec2 offset = {}) {
    return {{0.5f, 0.5f}, offset, size, {0.5f, 0.5f}};
}
// Pinned by the same point of the element and of its parent (top-left {0, 1}, bottom-centre {0.5, 0} …).
constexpr Place Pinned(engine::Vec2 corner, engine::Vec2 offset, engine::Vec2 size) {
    return {corner, offset, size, corner};
}

// A child with a rectangle; Stretch fills the parent.
engine::SceneObject& Node(engine::SceneObject& parent, std::string name, const Place& place);
engine::SceneObject& Stretch(engine::SceneObject& parent, std::string name);

// A rounded panel or a plain rectangle with the colour.
engine::Image& Panel(engine::SceneObject& parent, std::string name, const Place& place, engine::Color color,
                     float cornerRadius = 0);
// A label filling a node at the place; rich text is on.
engine::Text& Label(engine::SceneObject& parent, std::string name, const Place& place, std::string_view text,
                    float size, engine::Color color, engine::TextAlign align = engine::TextAlign::Center);

// A rounded button of the colour with its caption; at least a fingertip tall.
MButton& Button(engine::SceneObject& parent, std::string name, const Place& place, ButtonType type,
                std::string_view caption, bool showAdIcon = false);

}  // namespace ui
