#pragma once

#include <filesystem>

namespace engine {

// The folder of the game's SVG art: PELLORAN_ART_DIR when set, else art/ beside the content.
std::filesystem::path ArtFolder();

}  // namespace engine
