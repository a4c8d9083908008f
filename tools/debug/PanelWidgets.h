#pragma once

#include <string>

#include "engine/Math.h"

namespace engine {
class Button;
class SceneObject;
class Slider;
class Text;
}  // namespace engine

// The few interface pieces the developer panels are made of, drawn with the game's own interface: a panel
// filling a column of the screen and rows of buttons and labels stacked from its top.
namespace debug_ui {

constexpr float kRowHeight = 96;

// A dark panel covering the given horizontal share of the screen (0 … 1, from the left).
engine::SceneObject& Panel(engine::SceneObject& parent, const std::string& name, float left, float right);
struct ButtonParts {
    engine::Button& button;
    engine::Text& caption;
};
// A button in row `row` (from the top) spanning the panel's width share [from, to); the caller listens to
// its clicks.
ButtonParts Button(engine::SceneObject& panel, int row, float from, float to, const std::string& caption);
// A label over that many rows from `row`, for lines of text.
engine::Text& Label(engine::SceneObject& panel, int row, int rows, const std::string& text);
// A slider in row `row` across the panel's width share [from, to).
engine::Slider& Slider(engine::SceneObject& panel, int row, float from, float to);
// An area from row `row` to the panel's bottom.
engine::SceneObject& Area(engine::SceneObject& panel, const std::string& name, int row);

}  // namespace debug_ui
