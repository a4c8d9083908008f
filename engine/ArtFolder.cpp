/*
 * Chooses the art folder, treating an empty variable as unset, without checking that the folder
 * exists.
 */
#include "engine/ArtFolder.h"

#include <cstdlib>

namespace engine {

std::filesystem::path ArtFolder() {
    if (const char* folder = std::getenv("PELLORAN_ART_DIR"); folder && *folder) return folder;
    return std::filesystem::path(PELLORAN_CONTENT_DIR).parent_path() / "art";
}

}  // namespace engine
