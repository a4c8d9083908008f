#pragma once

#include "engine/Math.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

// The height of the title band over a popup's body.
inline constexpr float kPopupTitleBand = 150;

// The parts of a popup's frame that its screen fills.
struct PopupFrame {
    engine::SceneObject& root;
    engine::Text* title;
    // The parchment area under the title band.
    engine::SceneObject& body;
};

// A popup of the size in the middle of the screen: a soft shadow, a parchment panel with a blue title band,
// closed (inactive) until the window manager opens it.
PopupFrame BuildPopupFrame(engine::SceneObject& windows, const char* name, engine::Vec2 size);
// Gives a built popup another height, still centred: the body grows or shrinks at its bottom, so what is
// pinned to the body's bottom (the buttons) follows it and what is pinned to its top stays.
void SetPopupHeight(engine::SceneObject& root, float height);
