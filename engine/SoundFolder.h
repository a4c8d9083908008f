#pragma once

#include <filesystem>

namespace engine {

// The folder of the game's sounds, which the build renders: PELLORAN_SOUND_DIR when set, else the build's
// own.
std::filesystem::path SoundFolder();

}  // namespace engine
