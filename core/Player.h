#pragma once

#include <optional>
#include <string>

// The whole state of one player. Each feature adds the record or manager it owns; the save file writes it
// whole.
class Player {
public:
    Player();

    // Reserved; never set.
    std::optional<std::string> name;
    // The daily reset moment the player last took.
    int globalResetTime = 0;
    // The version of the game that last initialised this record.
    std::string saveVersion;
    // Rewarded videos that paid out, ever.
    int adsWatched = 0;

    // Hooks the records that need the whole player in place; runs after creation or load.
    void Initialize();

    // The daily reset moment; the first read after it passed takes the next one and raises
    // Events::OnGlobalReset.
    int GlobalResetTimestamp();

    // The island the player is on. Every player is on the first island until prestige exists.
    int PrestigeLevel() const { return 1; }
};
