#include "engine/SoundFolder.h"

#include <cstdlib>

namespace engine {

std::filesystem::path SoundFolder() {
    if (const char* folder = std::getenv("PELLORAN_SOUND_DIR"); folder && *folder) return folder;
    return PELLORAN_SOUND_DIR;
}

}  // namespace engine
