#pragma once

#include <memory>

#include "core/MonoBase.h"

class Player;

// Loads the player record at start-up (a new player when there is none) and writes what must survive the run.
class SaveManager : public MonoBase {
public:
    // Makes App::Player the loaded player, or a new one.
    void Load();
    // Writes the player's state and settings.
    void Save();

    SaveManager();
    ~SaveManager() override;

private:
    std::unique_ptr<Player> player_;
};
