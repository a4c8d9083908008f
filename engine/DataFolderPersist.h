#pragma once

namespace engine {

// Makes the files just written in the data folder outlive the program where the platform keeps them
// elsewhere: the browser's data folder lives in memory and is copied to the page's IndexedDB.
void PersistDataFolder();

}  // namespace engine
