#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class Player;

namespace save {

// What reading one save file gave, so that loading can choose between the save and its backup.
struct SaveRead {
    enum class Outcome {
        Missing,
        // Something is there that can't be opened or isn't a plain file; it is left exactly as it is.
        CannotOpen,
        // Read, but not a save this game can load (damaged, refused, too large).
        Unreadable,
        // Loaded, but some values had to be repaired.
        Repaired,
        Clean,
    };
    Outcome outcome = Outcome::Missing;
    std::unique_ptr<Player> player;
    // The paths of the repaired values.
    std::vector<std::string> repairedFields;
    // Why there is no player, naming the file.
    std::string error;
};

// Reads one save file into a player by the loading rules (SaveManager::ReadPlayer).
SaveRead ReadSave(const std::filesystem::path& file);

}  // namespace save
