#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "core/config/MasterConfig.h"

struct ContentLoadResult {
    // Every configuration, in file order and then in order within each file; nullptr when loading failed.
    std::unique_ptr<MasterConfig> master;
    // What stops the game from starting: the file, the field and the problem. Empty on success.
    std::string error;
};

// Loads the authored content: every .json file below a folder, sorted by path, each holding
// {"configs": [{"class": "NameListConfig", "id": 123, "name": "Villager names", ...fields}]}.
// Content is checked whole: a file that is not JSON, an unknown class or field, a wrong type, a repeated id
// or a reference to an id that doesn't exist is reported as one message and nothing is loaded.
class ContentLoader {
public:
    // $PELLORAN_CONTENT_DIR when set, otherwise the content folder the game was built with.
    static std::filesystem::path DefaultFolder();
    static ContentLoadResult LoadFolder(const std::filesystem::path& folder);
};
