#include "engine/DataFolderPersist.h"

namespace engine {

// On the desktop the data folder is on disk, and WriteFileAtomically has flushed what it wrote.
void PersistDataFolder() {}

}  // namespace engine
