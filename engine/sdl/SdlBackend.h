#pragma once

#include <memory>
#include <string>

#include "engine/Backend.h"

namespace engine::sdl {

struct WindowSettings {
    std::string title = "Pelloran";
};

// Opens the game window (portrait, resizable, mouse and touch as fingers, sound when a device opens).
// Returns nullptr with a reason when no window can be opened.
std::unique_ptr<Backend> CreateWindowBackend(const WindowSettings& settings, std::string& error);

}  // namespace engine::sdl
