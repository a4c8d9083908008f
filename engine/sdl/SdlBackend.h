#pragma once

#include <memory>
#include <string>

#include "engine/Backend.h"

namespace engine::sdl {

struct WindowSettings {
    std::string title = "Pelloran";
};

// Opens the game window: portrait in a phone's 9:16 shape, about nine tenths of the desktop's height,
// resizable and sharp on high-DPI screens; mouse and touch arrive as fingers, sound plays when a device
// opens. Returns nullptr with a reason when no window can be opened.
std::unique_ptr<Backend> CreateWindowBackend(const WindowSettings& settings, std::string& error);

}  // namespace engine::sdl
