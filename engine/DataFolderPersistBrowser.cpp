#include <emscripten.h>

#include "engine/DataFolderPersist.h"

namespace engine {

// The page (web/pelloran.js) copies the changed files of the data folder to IndexedDB in one transaction.
void PersistDataFolder() {
    EM_ASM({
        if (Module.persistDataFolder) Module.persistDataFolder();
    });
}

}  // namespace engine
