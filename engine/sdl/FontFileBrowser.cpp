#include <filesystem>

#include "engine/sdl/FontFile.h"

namespace engine::sdl {

// The browser build carries its one family, DejaVu Sans, regular and bold, in the fonts folder beside
// content/.
std::string FindFontFile(std::string_view family) {
    const std::filesystem::path fonts = std::filesystem::path(PELLORAN_CONTENT_DIR).parent_path() / "fonts";
    return (fonts / (family.ends_with(":bold") ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf")).string();
}

}  // namespace engine::sdl
