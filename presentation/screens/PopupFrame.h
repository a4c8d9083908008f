#pragma once

#include "engine/Math.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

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
