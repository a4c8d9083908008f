#include "engine/sdl/SdlBackend.h"

namespace engine::sdl {

std::unique_ptr<Backend> CreateWindowBackend(const WindowSettings&, std::string& error) {
    error = "the window back end is not built yet";
    return nullptr;
}

}  // namespace engine::sdl
